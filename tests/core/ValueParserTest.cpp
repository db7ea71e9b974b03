// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of reading a value from text and coding it in bands: forms and refusals by table, and
// every result line the window can show read back to itself.
#include "ValueParser.h"
#include "BandEncoder.h"
#include "Language.h"

#include <gtest/gtest.h>

#include <string>

namespace bandix {
namespace {

// Enumerators count from Black = 0, so each one is the index of that colour in a band list. Digit
// lists use 0 to 9, and the multiplier list, which the round trip walks through 12 items, also
// reaches Gold = 10 and Silver = 11. Rows may write a plain number instead of a name, so {4, 7, 0,
// 1} is the same as {Yellow, Violet, Black, Brown}.
enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// Each refusal names itself and its particulars, so a row says which one it expects.
const PasteWording Marked{.NoText = "NoText",
                          .TooLong = "TooLong %1",
                          .NoResistance = "NoResistance %1",
                          .Negative = "Negative %1",
                          .BelowSmallest = "Below %1",
                          .AboveLargest = "Above %1",
                          .TooManyDigits = "Digits %1 %2",
                          .TooFine = "Fine %1",
                          .UnknownTolerance = "Tolerance %1: %2",
                          .UnknownCoefficient = "Coefficient %1",
                          .Unexpected = "Unexpected %1",
                          .UnexpectedBefore = "Before %1",
                          .SecondTolerance = "SecondTolerance %1",
                          .SecondCoefficient = "SecondCoefficient %1",
                          .TwoValues = "TwoValues %1 %2",
                          .Range = "Range %1",
                          .Uncertain = "Uncertain %1",
                          .AmbiguousExponent = "Ambiguous %1",
                          .AmbiguousThousands = "Thousands %1",
                          .NotFitted = "NotFitted %1",
                          .CoefficientCaptions = Language::CoefficientCaptions};

// Builds a selection from a band count. Each of the three flags turns on at one more band: mode 3
// clears all three, mode 4 sets only the first, mode 5 the first two and mode 6 all of them. The
// items are kept whatever the mode, including those a shorter mode hides.
BandSelection Bands(int mode, std::array<int, 6> items)
{
    return {items, mode >= 4, mode >= 5, mode >= 6};
}

// One table row. Name becomes the gtest case name, and Text is what is pasted into a window that
// shows FromMode bands and holds the Before items.
struct PasteRow
{
    const char *Name;
    std::string Text;
    // Used twice: it chooses the flags of the starting selection and, less 3, the band index
    // handed to CodeValue. For example, 3 bands give index 0.
    int FromMode;
    int Mode;                 // the band count pasting chooses
    std::array<int, 6> Items; // the lists' items after pasting
    std::string Refusal;      // empty: accepted
};

// Before pasting: a hidden third digit, tolerance and coefficient items that must stay.
constexpr std::array<int, 6> Before = {Black, Black, Green, Black, 3, 4};

// A row that must code. An empty Refusal is what the test checks first once no exception has been
// thrown.
PasteRow Accepted(const char *name, std::string text, int from, int mode, std::array<int, 6> items)
{
    return {name, std::move(text), from, mode, items, {}};
}

// Refused rows always start from 4 bands and Before. Because the refusal throws, their Mode and
// Items are never compared.
PasteRow Refused(const char *name, std::string text, std::string refusal)
{
    return {name, std::move(text), 4, 4, Before, std::move(refusal)};
}

class PasteTextTest : public testing::TestWithParam<PasteRow>
{
};

// One body serves both kinds of row. The expectation chosen depends on whether parsing and coding
// throw, not on the row's kind, so a mismatch in either direction fails.
TEST_P(PasteTextTest, GivesBandsOrSaysWhyNot)
{
    const PasteRow &row = GetParam();
    try {
        // ParseValue turns the text into a value using the Marked wording, and CodeValue fits it
        // to the current selection and band index. A ValueRefused from either call lands in the
        // same catch.
        const CodedBands coded =
            CodeValue(ParseValue(row.Text, Marked), Bands(row.FromMode, Before), row.FromMode - 3);
        // Reached only when nothing was thrown. A row that expects a refusal fails here and is
        // tagged "accepted".
        EXPECT_EQ(row.Refusal, "") << "accepted";
        // NumberBandsIndex counts from 0 for 3 bands, so adding 3 gives the band count. For
        // example, "ToleranceNeedsFive" starts at 3 bands and must end at index 2, which is 5
        // bands.
        EXPECT_EQ(coded.NumberBandsIndex + 3, row.Mode);
        // All six items are compared, hidden ones too. "ThreeBandsKept" must leave the third digit
        // on Green from Before. "SixBandsKeepTheirCoefficient" must leave the coefficient on 4
        // while only the tolerance changes to 0.
        EXPECT_EQ(coded.Bands.ItemIndex, row.Items);
    } catch (const ValueRefused &refusal) {
        // The message is Marked's wording with its particulars filled in. For example, "Below %1"
        // with the pasted text "0,005" gives "Below 0,005". An exception of any other type is not
        // caught and fails the test.
        EXPECT_EQ(refusal.what(), row.Refusal);
    }
}

// The lambda names each instance after its row. gtest accepts only letters, digits and underscores
// in these names, and a repeated name is rejected, so each Name must be unique and plain.
INSTANTIATE_TEST_SUITE_P(
    Forms, PasteTextTest,
    testing::Values(
        Accepted("BandixLine", "4,7 Kilo Ohm", 4, 4, {Yellow, Violet, Black, Brown, 3, 4}),
        Accepted("BandixTolerance", "10 Kilo Ohm\tTolerance +- 5%", 4, 5, {Brown, 0, 0, Red, 6, 4}),
        Accepted("BandixDanishCoefficient",
                 "100 Ohm\tTolerance +- 1%\tTemperaturkoefficient 50 ppm/K", 4, 6,
                 {Brown, 0, 0, 0, 0, 2}),
        Accepted("BandixPart", "7 Kilo", 4, 4, {Violet, 0, 0, Brown, 3, 4}),
        Accepted("PlainOhms", "4700", 4, 4, {Yellow, Violet, 0, Brown, 3, 4}),
        Accepted("PointFillsDigitsWithSilver", "4.7", 4, 4, {Yellow, Violet, 0, Silver, 3, 4}),
        Accepted("BlackFirstOnlyWhenUnavoidable", "0,22", 4, 4, {0, Red, Red, Silver, 3, 4}),
        Accepted("ThreeBandsAvoidItThere", "0,47", 3, 3, {Yellow, Violet, Green, Silver, 3, 4}),
        Accepted("PrefixAndOmega", "\u00A04,7 kΩ\r\n", 4, 4, {4, 7, 0, 1, 3, 4}),
        Accepted("LetterAndOhm", "4K7 ohm", 4, 4, {Yellow, Violet, 0, Brown, 3, 4}),
        Accepted("MegaOhm", "1.5 MOhm", 4, 4, {Brown, Green, 0, Yellow, 3, 4}),
        Accepted("GigaOhmSign", "22 GΩ", 4, 4, {Red, Red, 0, Grey, 3, 4}),
        Accepted("Ohms", "470 ohms", 4, 4, {Yellow, Violet, 0, Black, 3, 4}),
        Accepted("Kilohms", "4.7 kilohms", 4, 4, {Yellow, Violet, 0, Brown, 3, 4}),
        Accepted("Exponent", "47E-1", 4, 4, {Yellow, Violet, 0, Silver, 3, 4}),
        Accepted("MegaLetter", "1M5", 4, 4, {Brown, Green, 0, Yellow, 3, 4}),
        Accepted("GigaLetter", "2G2", 4, 4, {Red, Red, 0, Violet, 3, 4}),
        Accepted("OhmLetter", "0R22", 4, 4, {0, Red, Red, Silver, 3, 4}),
        Accepted("OhmLetterFirst", "R47", 4, 4, {0, Yellow, Violet, Silver, 3, 4}),
        Accepted("OhmLetterLast", "470R", 4, 4, {Yellow, Violet, 0, Black, 3, 4}),
        Accepted("PlusMinusSign", "4k7 ±1%", 4, 5, {4, 7, 0, 1, 0, 4}),
        Accepted("PlusMinusLetters", "4k7 +-0.5%", 4, 5, {4, 7, 0, 1, 2, 4}),
        Accepted("PlusSlashMinus", "4k7 +/- 5 %", 4, 5, {4, 7, 0, 1, 6, 4}),
        Accepted("BareTolerance", "4k7 10%", 4, 5, {4, 7, 0, 1, 7, 4}),
        Accepted("CoefficientPerKelvin", "4k7 15 ppm/K", 4, 6, {4, 7, 0, 1, 3, 3}),
        Accepted("CoefficientBare", "4k7 5ppm", 4, 6, {4, 7, 0, 1, 3, 7}),
        Accepted("CoefficientPerDegree", "4k7 250 ppm/°C", 4, 6, {4, 7, 0, 1, 3, 0}),
        Accepted("EitherOrderAndSeparators", "4k7, 50ppm; 1%", 4, 6, {4, 7, 0, 1, 0, 2}),
        Accepted("ThreeBandsKept", "2,2 Kilo Ohm", 3, 3, {Red, Red, Green, Red, 3, 4}),
        Accepted("ThreeDigitsNeedFour", "4,75 Kilo Ohm", 3, 4, {4, 7, 5, 1, 3, 4}),
        Accepted("ToleranceNeedsFive", "4k7 1%", 3, 5, {4, 7, 0, 1, 0, 4}),
        Accepted("SixBandsKeepTheirCoefficient", "4k7 1%", 6, 6, {4, 7, 0, 1, 0, 4}),
        Accepted("LargestFromThreeBands", "999 Giga Ohm", 3, 4, {9, 9, 9, White, 3, 4}),
        Accepted("SmallestInThreeBands", "0,01", 3, 3, {0, Brown, Green, Silver, 3, 4}),
        Accepted("SlashBeforeTolerance", "6k8/5%", 4, 5, {Blue, Grey, 0, Brown, 6, 4}),
        Accepted("BackslashBeforeTolerance", "330R\\1%", 4, 5, {3, 3, 0, Black, 0, 4}),
        Accepted("UnderscoreBeforeTolerance", "15k_2%", 4, 5, {Brown, Green, 0, Red, 1, 4}),
        Accepted("BracketedTolerance", "47k(1%)", 4, 5, {4, 7, 0, Red, 0, 4}),
        Accepted("ToleranceFirst", "0.5% 8.2k", 4, 5, {Grey, Red, 0, Brown, 2, 4}),
        Accepted("PackageAfterValue", "2k2 0805", 4, 4, {Red, Red, 0, Brown, 3, 4}),
        Accepted("PackageWithLetter", "1k R0603", 4, 4, {Brown, 0, 0, Brown, 3, 4}),
        Accepted("OhmLetterAfterPrefix", "68kR(0402)", 4, 4, {Blue, Grey, 0, Red, 3, 4}),
        Accepted("PackageFirst", "R1206/0R47", 4, 4, {0, Yellow, Violet, Silver, 3, 4}),
        Accepted("NumberBesideValueIsPackage", "0805 10k", 4, 4, {Brown, 0, 0, Red, 3, 4}),
        Accepted("NumberAloneStaysOhms", "0805", 4, 4, {Grey, 0, Green, Black, 3, 4}),
        Accepted("PowerAsFraction", "470R 1/4W", 4, 4, {Yellow, Violet, 0, Black, 3, 4}),
        Accepted("PowerInWatts", "0R22 2W", 4, 4, {0, Red, Red, Silver, 3, 4}),
        Accepted("PowerInMilliwatts", "1k5 250mW", 4, 4, {Brown, Green, 0, Brown, 3, 4}),
        Accepted("PowerBound", "22R >=0.5W", 4, 4, {Red, Red, 0, Gold, 3, 4}),
        Accepted("WholePartsListRow", "100k 1% 0402 50V", 4, 5, {Brown, 0, 0, Orange, 0, 4}),
        Accepted("EForOhm", "47E", 4, 4, {Yellow, Violet, 0, Gold, 3, 4}),
        Accepted("EAfterLetterMark", "4k7E", 4, 4, {Yellow, Violet, 0, Brown, 3, 4}),
        Accepted("Milliohms", "220mR", 4, 4, {0, Red, Red, Silver, 3, 4}),
        Accepted("RAfterPrefix", "27kR", 4, 4, {Red, Violet, 0, Red, 3, 4}),
        Accepted("CyrillicKiloOhm", "47 кОм", 4, 4, {Yellow, Violet, 0, Red, 3, 4}),
        Accepted("CyrillicMegaOhm", "2,2 МОм", 4, 4, {Red, Red, 0, Yellow, 3, 4}),
        Accepted("CyrillicOhm", "820 Ом", 4, 4, {Grey, Red, 0, Black, 3, 4}),
        Accepted("TransliteratedOhm", "15 KOm", 4, 4, {Brown, Green, 0, Red, 3, 4}),
        Accepted("CyrillicRatings", "4,7 кОм 1% 0,125 Вт", 4, 5, {4, 7, 0, 1, 0, 4}),
        Accepted("ThreeDecimalsAfterZero", "0,470", 4, 4, {0, Yellow, Violet, Silver, 3, 4}),
        Refused("Empty", "", "NoText"), Refused("BlanksOnly", " \t\r\n", "NoText"),
        Refused("TooLong", std::string(MaxValueTextLength, ' ') + "1", "TooLong 512"),
        Refused("FourDigits", "4,712 Kilo Ohm", "Digits 4,712 Kilo Ohm 4"),
        Refused("BelowSmallest", "0,005", "Below 0,005"), Refused("Zero", "0R", "Below 0R"),
        Refused("MilliIsNotMega", "4m7", "Below 4m7"),
        Refused("AboveLargest", "999,1 Giga Ohm", "Above 999,1 Giga Ohm"),
        Refused("HugeExponent", "1e+308", "Above 1e+308"),
        Refused("FourHundredDigits", std::string(400, '9'), "Above " + std::string(40, '9') + "…"),
        Refused("FinerThanSilver", "0.015", "Fine 0.015"),
        Refused("NoColourTolerance", "4k7 ±3%",
                "Tolerance ±3%: +- 1%, +- 2%, +- 0.5%, +- 0.25%, +- 0.10%, +- 0.05%, "
                "+- 5%, +- 10%"),
        Refused("NoColourCoefficient", "4k7 30 ppm/K", "Coefficient 30 ppm/K"),
        Refused("NotANumber", "NaN", "NoResistance NaN"),
        Refused("ToleranceAlone", "5%", "NoResistance 5%"),
        Refused("Negative", "-4k7", "Negative -4k7"),
        Refused("Trailing", "4k7 foo", "Unexpected foo"),
        Refused("ControlCharacter", "4k7\x01", "Unexpected  "),
        Refused("TwoTolerances", "4k7 1% 5%", "SecondTolerance 5%"),
        Refused("TwoCoefficients", "4k7 50ppm 5ppm", "SecondCoefficient 5ppm"),
        Refused("TwoValues", "0R/33R", "TwoValues 0R 33R"),
        Refused("TwoValuesInWords", "10k or 22k", "TwoValues 10k 22k"),
        Refused("DesignatorRow", "R1 10k 0603", "TwoValues R1 10k"),
        Refused("Range", "10k-22k", "Range 10k-22k"),
        Refused("QuestionMark", "4k7?", "Uncertain 4k7?"),
        Refused("NotFitted", "DNP", "NotFitted DNP"),
        Refused("NotFittedBesideValue", "10k n/a", "NotFitted n/a"),
        Refused("EBetweenBareDigits", "4E7", "Ambiguous 4E7"),
        Refused("RatingAlone", "1/4W", "NoResistance 1/4W"),
        Refused("PackageBesideRatingIsNoValue", "0805 1/4W", "NoResistance 0805 1/4W"),
        Refused("PartNumber", "RC0603FR-0710KL", "NoResistance RC0603FR-0710KL"),
        Refused("WordBeforeValue", "Resistor 10k", "Before Resistor"),
        Refused("MilliohmsBelowSmallest", "5mR", "Below 5mR"),
        Refused("CommaBeforeThreeDigits", "4,700", "Thousands 4,700"),
        Refused("PointBeforeThreeDigits", "2.200 Ohm", "Thousands 2.200 Ohm"),
        Refused("DigitRunOnIsNoRating", "3V3", "Unexpected V3"),
        Refused("ValueRunOnToRating", "1k2W", "Unexpected 2W"),
        Refused("LettersRunOnAreNoMarker", "100NF", "Unexpected NF")),
    [](const auto &info) { return std::string(info.param.Name); });

// Copy in a window in any state and paste in a fresh one (4 bands, every list on its first
// item, the same language): the result line is the same. The languages take turns, so each
// meets every tolerance and coefficient.
TEST(PasteRoundTrip, EveryResultLineReadsBackToItself)
{
    // All six items are 0 and the mode is 4, so the first two flags are off and only the third
    // digit is shown. The same selection is the start for every paste.
    const BandSelection fresh = Bands(4, {});
    // Shared across all loops. It is incremented before each use, so the captions alternate 1, 0,
    // 1, 0 from the first combination on.
    std::size_t turn = 0;
    // A list that the mode hides loops once on item 0, so no combination is visited twice. This
    // gives 1,200 selections for 3 bands, 12,000 for 4, 96,000 for 5 and 864,000 for 6:
    // 10·10·10·12·8·9.
    for (int mode = 3; mode <= 6; ++mode)
        for (int b1 = 0; b1 < 10; ++b1)
            for (int b2 = 0; b2 < 10; ++b2)
                for (int b3 = 0; b3 < (mode >= 4 ? 10 : 1); ++b3)
                    for (int b4 = 0; b4 < 12; ++b4)
                        for (int b5 = 0; b5 < (mode >= 5 ? 8 : 1); ++b5)
                            for (int b6 = 0; b6 < (mode >= 6 ? 9 : 1); ++b6) {
                                // With only two captions, % 2 indexes entries 0 and 1.
                                // Neighbouring combinations differ in the innermost list, so the
                                // caption flips with every step of it.
                                const std::string_view caption =
                                    Language::CoefficientCaptions[++turn % 2];
                                // RefreshResult gives an optional-like result that is tested with
                                // ! and read through ->.
                                const auto copied =
                                    RefreshResult(Bands(mode, {b1, b2, b3, b4, b5, b6}), caption);
                                // A combination without a result line has nothing to copy and is
                                // skipped.
                                if (!copied)
                                    continue;
                                // Pasting is always into the fresh 4-band window, so the band
                                // index is 1. Any refusal here escapes as an exception and fails
                                // the test.
                                const CodedBands pasted =
                                    CodeValue(ParseValue(copied->Text, Marked), fresh, 1);
                                // Only the result lines are compared, not the items, so pasting
                                // may choose a different band count or items as long as the line
                                // reads the same. ASSERT ends the test at the first mismatch
                                // instead of reporting many.
                                ASSERT_EQ(RefreshResult(pasted.Bands, caption)->Text, copied->Text);
                            }
}

} // namespace
} // namespace bandix
