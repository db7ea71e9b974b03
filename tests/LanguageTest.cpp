// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of the language tables and the switch between them.
#include "Language.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Language;

// Collects the texts in the order the English and Danish tables list them: the six band captions,
// the colour names for numbers 1 to 12, then the two group captions and the two language names.
// One vector comparison then checks every text at once.
std::vector<std::string> CurrentTexts()
{
    std::vector<std::string> texts{clB1, clB2, clB3, clB4, clB5, clB6};
    for (int colour = 1; colour <= 12; ++colour)
        texts.push_back(ColourName(colour));
    texts.insert(texts.end(), {clNumberBands, clLanguage, clDanish, clEnglish});
    return texts;
}

// The 22 expected English texts, in the order CurrentTexts builds them. The spaces around the two
// group captions belong to the texts.
const std::vector<std::string> English = {"First Band",
                                          "Second Band",
                                          "Third Band",
                                          "Multiplier",
                                          "Tolerance",
                                          "Temperature Coefficient",
                                          "Black",
                                          "Brown",
                                          "Red",
                                          "Orange",
                                          "Yellow",
                                          "Green",
                                          "Blue",
                                          "Violet",
                                          "Grey",
                                          "White",
                                          "Gold",
                                          "Silver",
                                          " Number of Bands ",
                                          " Language ",
                                          "Danish",
                                          "English"};

// The Danish counterparts, in the same order as English, so both tables compare against the one
// CurrentTexts layout.
const std::vector<std::string> Danish = {"Første ring",   "Anden ring", "Tredie ring",
                                         "Multiplikator", "Tolerance",  "Temperaturkoefficient",
                                         "Sort",          "Brun",       "Rød",
                                         "Orange",        "Gul",        "Grøn",
                                         "Blå",           "Violet",     "Grå",
                                         "Hvid",          "Guld",       "Sølv",
                                         " Antal ringe ", " Sprog ",    "Dansk",
                                         "Engelsk"};

// One parameter row: Name becomes the generated test's name, Code is stored in SelectedLanguage,
// and Expected points at the table that should result.
struct SwitchRow
{
    const char *Name;
    std::uint8_t Code;
    // Compared by address in the test, so it must point at English or Danish themselves, not at
    // copies.
    const std::vector<std::string> *Expected;
};

class ChangeLanguageTest : public testing::TestWithParam<SwitchRow>
{
};

TEST_P(ChangeLanguageTest, CopiesTheWholeTable)
{
    // Start from the other language so every text must really be copied.
    SelectedLanguage = GetParam().Expected == &English ? Dk : Uk;
    ChangeLanguage();
    // Rows 0 and 255 check that any code other than Uk selects the Danish table.
    SelectedLanguage = GetParam().Code;
    ChangeLanguage();
    EXPECT_EQ(CurrentTexts(), *GetParam().Expected);
}

// The naming lambda turns each row's Name into the instance name, so a failure reports e.g.
// Codes/ChangeLanguageTest.DanishCode/... instead of an index.
INSTANTIATE_TEST_SUITE_P(Codes, ChangeLanguageTest,
                         testing::Values(SwitchRow{"EnglishCode", Uk, &English},
                                         SwitchRow{"DanishCode", Dk, &Danish},
                                         SwitchRow{"UnreadSettingsMeanDanish", 0, &Danish},
                                         SwitchRow{"AnyOtherCodeMeansDanish", 255, &Danish}),
                         [](const auto &info) { return std::string(info.param.Name); });

// The first switch to English makes the start independent of earlier tests; the Danish switch then
// overwrites every text, so the final switch must write all of them back.
TEST(ChangeLanguage, EnglishDanishEnglishRestoresEveryText)
{
    Change2uk();
    Change2dk();
    Change2uk();
    EXPECT_EQ(CurrentTexts(), English);
}

// CurrentTexts uses 1 to 12; both neighbours of that range must throw instead of reading past the
// table.
TEST(ColourName, RejectsNumbersOutsideTheColours)
{
    EXPECT_THROW(ColourName(0), std::out_of_range);
    EXPECT_THROW(ColourName(13), std::out_of_range);
}

} // namespace
