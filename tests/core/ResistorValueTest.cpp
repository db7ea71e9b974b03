// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of the value computation and the result line, by example table and over every selection.
#include "ResistorValue.h"

#include "ColourCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace bandix {
namespace {

// Item indices in the digit and multiplier lists. Black to White are the digits 0 to 9, and the
// multiplier list goes on with Gold and Silver.
enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// Tolerance and coefficient lists start elsewhere in the colour order.
enum Tolerance { TolBrown, TolRed, TolGreen, TolBlue, TolViolet, TolGrey, TolGold, TolSilver };

// mode is the band count, 3 to 6. ItemIndex holds the first two digits, the third digit, the
// multiplier, the tolerance and the coefficient, and each Shown flag turns on one further band.
BandSelection Bands(int mode, std::array<int, 6> items)
{
    BandSelection bands;
    bands.ItemIndex = items;
    bands.Band3Shown = mode >= 4;
    bands.Band5Shown = mode >= 5;
    bands.Band6Shown = mode >= 6;
    return bands;
}

struct ResultRow
{
    const char *Name;
    BandSelection Selection;
    const char *Expected; // nullptr: the result is cleared
};

class ResultTextTest : public testing::TestWithParam<ResultRow>
{
};

// An empty optional means the result line is cleared rather than written.
TEST_P(ResultTextTest, RefreshRuleWritesOrClears)
{
    const auto result = RefreshResult(GetParam().Selection, "Temperature Coefficient");
    if (!GetParam().Expected) {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Text, GetParam().Expected);
}

// The value is the digits times the multiplier, shown in the largest unit that leaves the whole
// part above zero, except that exactly 10^9 stays "1000 Mega Ohm". The fraction follows a comma,
// with trailing zeros dropped and leading zeros kept. With three bands the third digit is ignored,
// so Red Red Red Red is 22 × 100 = 2200, shown as "2,2 Kilo Ohm". Five bands add a tab and the
// tolerance, and six add the coefficient.
INSTANTIATE_TEST_SUITE_P(
    Examples, ResultTextTest,
    testing::Values(
        ResultRow{"FourPointSevenKilo", Bands(4, {Yellow, Violet, Black, Brown, 0, 0}),
                  "4,7 Kilo Ohm"},
        ResultRow{"HundredOhm", Bands(4, {Brown, Black, Black, Black, 0, 0}), "100 Ohm"},
        ResultRow{"WholeKiloHasNoComma", Bands(4, {Brown, Black, Black, Brown, 0, 0}),
                  "1 Kilo Ohm"},
        ResultRow{"KiloRemainderKeepsLeadingZero", Bands(4, {Brown, Black, Green, Brown, 0, 0}),
                  "1,05 Kilo Ohm"},
        ResultRow{"TenToTheNineIsThousandMega", Bands(4, {Brown, Black, Black, Violet, 0, 0}),
                  "1000 Mega Ohm"},
        ResultRow{"TwentyTwoGiga", Bands(4, {Red, Red, Black, Grey, 0, 0}), "22 Giga Ohm"},
        ResultRow{"ThreeBandTwoPointTwoKilo", Bands(3, {Red, Red, Red, Red, 0, 0}), "2,2 Kilo Ohm"},
        ResultRow{"FiveBandAddsTolerance", Bands(5, {Brown, Black, Black, Red, TolGold, 0}),
                  "10 Kilo Ohm\tTolerance +- 5%"},
        ResultRow{"SixBandAddsCoefficient", Bands(6, {Brown, Black, Black, Black, TolBrown, Red}),
                  "100 Ohm\tTolerance +- 1%\tTemperature Coefficient 50 ppm/K"},
        ResultRow{"LargestOhm", Bands(4, {White, White, White, Black, 0, 0}), "999 Ohm"},
        ResultRow{"SmallestKilo", Bands(3, {Brown, Black, 0, Red, 0, 0}), "1 Kilo Ohm"},
        ResultRow{"LargestKilo", Bands(4, {White, White, White, Orange, 0, 0}), "999 Kilo Ohm"},
        ResultRow{"SmallestMega", Bands(3, {Brown, Black, 0, Green, 0, 0}), "1 Mega Ohm"},
        ResultRow{"MegaRemainderKeepsLeadingZero", Bands(4, {Brown, Black, Green, Yellow, 0, 0}),
                  "1,05 Mega Ohm"},
        ResultRow{"JustAboveTenToTheNineIsGiga", Bands(3, {Brown, Brown, 0, Grey, 0, 0}),
                  "1,1 Giga Ohm"},
        ResultRow{"LargestSelection", Bands(4, {White, White, White, White, 0, 0}), "999 Giga Ohm"},
        ResultRow{"GigaRemainderKeepsNineDigitWidth", Bands(4, {Brown, Black, Brown, Violet, 0, 0}),
                  "1,01 Giga Ohm"},
        ResultRow{"FirstBlackDigitDropped", Bands(4, {Black, Brown, Black, Black, 0, 0}), "10 Ohm"},
        ResultRow{"GoldScalesByATenth", Bands(4, {Yellow, Violet, Black, Gold, 0, 0}), "47 Ohm"},
        ResultRow{"SilverScalesByAHundredth", Bands(4, {Yellow, Violet, Red, Silver, 0, 0}),
                  "4,72 Ohm"},
        ResultRow{"ThreeBandGold", Bands(3, {Yellow, Violet, Black, Gold, 0, 0}), "4,7 Ohm"},
        ResultRow{"ThreeBandSilverTenth", Bands(3, {Brown, Black, Black, Silver, 0, 0}), "0,1 Ohm"},
        ResultRow{"ThreeBandSilverHundredth", Bands(3, {Black, Brown, Black, Silver, 0, 0}),
                  "0,01 Ohm"},
        ResultRow{"GoldWithTolerance", Bands(5, {Brown, Black, Black, Gold, TolSilver, 0}),
                  "10 Ohm\tTolerance +- 10%"},
        ResultRow{"AllDigitsBlackClears", Bands(6, {Black, Black, Black, White, 3, 3}), nullptr},
        ResultRow{"HiddenThirdDigitDoesNotCount", Bands(3, {Black, Black, Red, Red, 0, 0}),
                  nullptr},
        ResultRow{"HiddenThirdDigitIgnored", Bands(3, {Brown, Black, White, Red, 0, 0}),
                  "1 Kilo Ohm"}),
    [](const auto &info) { return std::string(info.param.Name); });

// Exactly 10^9 stays Mega, which matches the "1000 Mega Ohm" row.
TEST(RangeBoundaries, ChooseTheUnit)
{
    EXPECT_EQ(OhmValueRange(0), LowerThanKilo);
    EXPECT_EQ(OhmValueRange(999), LowerThanKilo);
    EXPECT_EQ(OhmValueRange(1'000), Kilo);
    EXPECT_EQ(OhmValueRange(999'999), Kilo);
    EXPECT_EQ(OhmValueRange(1'000'000), Mega);
    EXPECT_EQ(OhmValueRange(1'000'000'000), Mega);
    EXPECT_EQ(OhmValueRange(1'000'000'001), Giga);
}

TEST(Calculate, LeavesWholePartInTheUnit)
{
    // OhmValue keeps only the whole part in the chosen unit: 4700 ohms becomes 4 Kilo.
    const Calculation result = Calculate(Bands(4, {Yellow, Violet, Black, Brown, 0, 0}), "");
    EXPECT_EQ(result.OhmValue, 4u);
    EXPECT_EQ(result.OhmRange, Kilo);
}

TEST(Calculate, CoefficientLabelComesFromCaller)
{
    const auto result =
        Calculate(Bands(6, {Brown, Black, Black, Black, TolRed, Grey}), "Temperaturkoefficient");
    EXPECT_EQ(result.Text, "100 Ohm\tTolerance +- 2%\tTemperaturkoefficient 1 ppm/K");
}

TEST(Calculate, DigitOutsideItsListIsRejected)
{
    // Index 10 is past the digit list and -1 is before it, so both throw.
    EXPECT_THROW(ValueAsString(Bands(4, {10, 0, 0, 0, 0, 0})), std::out_of_range);
    EXPECT_THROW(ValueAsString(Bands(4, {1, -1, 0, 0, 0, 0})), std::out_of_range);
}

TEST(ValueAsInt64, NoMultiplierSelectedLeavesTheDigits)
{
    // A multiplier of -1 leaves the digit value 123 unscaled.
    EXPECT_EQ(ValueAsInt64(Bands(4, {Brown, Red, Orange, -1, 0, 0})), 123u);
}

// Reads "W[,F] Unit" back into hundredths of an ohm, checking the writing rules on the way.
std::uint64_t ParseHundredths(const std::string &text, std::uint8_t &range)
{
    struct UnitText
    {
        std::string_view Text;
        std::uint8_t Range;
        std::uint64_t Hundredths;
    };
    // Longer unit texts come first, because " Ohm" ends every other unit and would otherwise match
    // them all. Hundredths is the number of hundredths of an ohm in one whole unit.
    static constexpr UnitText Units[] = {{" Giga Ohm", Giga, 100'000'000'000},
                                         {" Mega Ohm", Mega, 100'000'000},
                                         {" Kilo Ohm", Kilo, 100'000},
                                         {" Ohm", LowerThanKilo, 100}};
    const std::string_view value = std::string_view(text).substr(0, text.find('\t'));
    for (const UnitText &unit : Units) {
        if (!value.ends_with(unit.Text))
            continue;
        range = unit.Range;
        const std::string_view number = value.substr(0, value.size() - unit.Text.size());
        const std::size_t comma = number.find(',');
        const std::string_view whole = number.substr(0, comma);
        // Checks the writing rules: the whole part has no leading zero unless it is "0", and the
        // fraction has no trailing zero.
        EXPECT_TRUE(whole == "0" || whole.front() != '0') << text;
        std::uint64_t result = 0;
        std::from_chars(whole.data(), whole.data() + whole.size(), result);
        result *= unit.Hundredths;
        if (comma != std::string_view::npos) {
            const std::string_view fraction = number.substr(comma + 1);
            EXPECT_NE(fraction.back(), '0') << text;
            std::uint64_t scale = unit.Hundredths;
            // Each fraction digit is worth a tenth of the previous one. "1,05 Kilo Ohm" gives
            // 100000 + 0 × 10000 + 5 × 1000 = 105000 hundredths, which is 1050 ohms.
            for (char digit : fraction) {
                scale /= 10;
                result += static_cast<std::uint64_t>(digit - '0') * scale;
            }
        }
        return result;
    }
    // Without any known unit the text is reported as a failure, and 0 is returned.
    ADD_FAILURE() << "no unit in " << text;
    return 0;
}

// The expected unit from whole ohms, with fractions dropped. Exactly 10^9 stays Mega, and only
// values above it become Giga.
std::uint8_t ExpectedRange(std::uint64_t hundredths)
{
    const std::uint64_t ohms = hundredths / 100;
    if (ohms > 1'000'000'000)
        return Giga;
    return ohms < 1'000 ? LowerThanKilo : ohms < 1'000'000 ? Kilo : Mega;
}

// Every mode and every item of every list in use; hidden lists set to another item must not
// change the result.
TEST(EverySelection, TextParsesBackToTheExactValue)
{
    for (int mode = 3; mode <= 6; ++mode) {
        // A hidden list is visited only at its first item, while every visible list is walked in
        // full.
        const int thirdCount = mode >= 4 ? DigitItemCount : 1;
        const int toleranceCount = mode >= 5 ? ToleranceItemCount : 1;
        const int coefficientCount = mode >= 6 ? CoefficientItemCount : 1;
        for (int b1 = 0; b1 < DigitItemCount; ++b1)
            for (int b2 = 0; b2 < DigitItemCount; ++b2)
                for (int b3 = 0; b3 < thirdCount; ++b3)
                    for (int b4 = 0; b4 < MultiplierItemCount; ++b4)
                        for (int b5 = 0; b5 < toleranceCount; ++b5)
                            for (int b6 = 0; b6 < coefficientCount; ++b6) {
                                const BandSelection bands = Bands(mode, {b1, b2, b3, b4, b5, b6});
                                const auto result = RefreshResult(bands, "TC");
                                // With three bands b3 is always 0 here, so digits is just b1b2.
                                // With more bands the third digit is appended: Brown Black Green
                                // gives 105.
                                const int digits = (b1 * 10 + b2) * (mode >= 4 ? 10 : 1) + b3;
                                ASSERT_EQ(result.has_value(), digits != 0)
                                    << mode << ' ' << b1 << b2 << b3;
                                if (!result)
                                    continue;

                                // Hidden items are moved to indices taken from other bands, so
                                // many different hidden values get tried, and the text must not
                                // change.
                                BandSelection moved = bands;
                                if (mode == 3)
                                    moved.ItemIndex[2] = (b1 + 3) % DigitItemCount;
                                if (mode < 5)
                                    moved.ItemIndex[4] = (b2 + 5) % ToleranceItemCount;
                                if (mode < 6)
                                    moved.ItemIndex[5] = (b4 + 2) % CoefficientItemCount;
                                ASSERT_EQ(RefreshResult(moved, "TC")->Text, result->Text);

                                // Expected is in hundredths. For multipliers below Gold the loop
                                // runs b4 + 2 times, so Red (2) multiplies by 10^4, which is 10^2
                                // ohms scale times 100 hundredths. Gold multiplies by 10, a tenth
                                // of an ohm per digit. Any later item leaves the digits as
                                // hundredths.
                                auto expected = static_cast<std::uint64_t>(digits);
                                if (b4 < GoldMultiplier)
                                    for (int k = -2; k < b4; ++k)
                                        expected *= 10;
                                else if (b4 == GoldMultiplier)
                                    expected *= 10;
                                std::uint8_t range = 0;
                                ASSERT_EQ(ParseHundredths(result->Text, range), expected)
                                    << result->Text;
                                ASSERT_EQ(range, ExpectedRange(expected)) << result->Text;
                                ASSERT_EQ(result->OhmRange, range);

                                std::string tail;
                                if (mode >= 5)
                                    tail += "\tTolerance " + std::string(GetTolerance(b5));
                                if (mode >= 6)
                                    tail += "\tTC " + std::string(GetTemperatureCoefficient(b6));
                                ASSERT_TRUE(result->Text.ends_with(tail)) << result->Text;
                                // The value has no tab, five bands add one and six add two, which
                                // is mode - 4 for modes 5 and 6.
                                ASSERT_EQ(
                                    std::count(result->Text.begin(), result->Text.end(), '\t'),
                                    mode - 4 > 0 ? mode - 4 : 0);
                            }
    }
}

} // namespace
} // namespace bandix
