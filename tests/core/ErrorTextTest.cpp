// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of how the error box words its title and message.
#include "ErrorText.h"

#include <gtest/gtest.h>

namespace bandix {
namespace {

struct TextRow
{
    const char *Name;
    const char *Input;
    const char *Expected;
};

class ErrorBoxTitleTest : public testing::TestWithParam<TextRow>
{
};

// The rows show how the title is formed: the text up to the first dot, with the first character
// kept as it is and all later letters lowered. For example "BANDIX.EXE" becomes "Bandix" and
// "bandix.exe" stays "bandix". A name with no dot is used whole.
TEST_P(ErrorBoxTitleTest, NameUpToFirstDotCapitalisedOnce)
{
    EXPECT_EQ(ErrorBoxTitle(GetParam().Input), GetParam().Expected);
}

// The name lambda turns each row's Name into the test name, so every Name must be unique in the
// suite and made only of characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Names, ErrorBoxTitleTest,
    testing::Values(TextRow{"WindowsExecutable", "Bandix.exe", "Bandix"},
                    TextRow{"UpperCaseFileName", "BANDIX.EXE", "Bandix"},
                    TextRow{"LinuxExecutableWithoutExtension", "Bandix", "Bandix"},
                    TextRow{"StopsAtFirstDot", "Bandix.v2.exe", "Bandix"},
                    TextRow{"FirstLetterKeptAsItIs", "bandix.exe", "bandix"},
                    TextRow{"MixedCaseFolded", "MainLanguageTest", "Mainlanguagetest"}),
    [](const auto &info) { return std::string(info.param.Name); });

class ErrorBoxMessageTest : public testing::TestWithParam<TextRow>
{
};

// The rows show that a full stop is added only when the last character sorts above '.'. '7' and
// '/' do, so they gain one. '!' sorts below, and a final '.' is not above itself, so both are left
// alone. An empty message stays empty.
TEST_P(ErrorBoxMessageTest, FullStopAfterCharactersAboveDot)
{
    EXPECT_EQ(ErrorBoxMessage(GetParam().Input), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxMessageTest,
                         testing::Values(TextRow{"WindowsPath",
                                                 "Unable to write to C:\\Bandix\\Bandix.ini",
                                                 "Unable to write to C:\\Bandix\\Bandix.ini."},
                                         TextRow{"AlreadyEndsWithDot", "Done.", "Done."},
                                         TextRow{"EndsWithExclamationBelowDot", "Stop!", "Stop!"},
                                         TextRow{"EndsWithDigit", "Code 7", "Code 7."},
                                         TextRow{"EndsWithSlashAboveDot", "/tmp/", "/tmp/."},
                                         TextRow{"EndsWithDanishLetter", "Sølv", "Sølv."},
                                         TextRow{"EmptyStaysEmpty", "", ""}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace bandix
