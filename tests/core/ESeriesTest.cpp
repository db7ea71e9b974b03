// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// The E-series table against IEC 60063, and the series a value's tooltip names.
#include "ESeries.h"
#include "OtherEnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace bandix {
namespace {

// IEC 60063 publishes each series' members as 10^(i/n) rounded to its counting digits, but for
// these values (the published one, then the rounded power), kept from the older series.
const std::map<int, int> Exceptions = {{27, 26}, {30, 29}, {33, 32}, {36, 35},  {39, 38},
                                       {43, 42}, {47, 46}, {82, 83}, {920, 919}};

TEST(ESeriesTable, MembersAreThePublishedValues)
{
    for (const ESeries &series : AllESeries()) {
        const auto count = std::stoul(std::string(series.Name.substr(1)));
        ASSERT_EQ(series.Count(), count) << series.Name;
        for (std::size_t i = 0; i < count; ++i) {
            const auto rounded = static_cast<int>(
                std::lround(std::pow(10.0, series.CountingDigits - 1 + double(i) / double(count))));
            const auto exception = Exceptions.find(series.Member(i));
            EXPECT_EQ(exception == Exceptions.end() ? series.Member(i) : exception->second, rounded)
                << series.Name << " member " << i;
        }
    }
}

TEST(ESeriesTable, TooltipNamesTheCoarsestSeries)
{
    const SeriesWording wording{"%1 (%2)", "none", ",", "%1 %2"};
    const std::map<std::uint64_t, std::string> expected = {
        {47, "E3 (40)"},          {150'000, "E6 (20)"}, {1'200, "E12 (10)"},
        {110'000'000, "E24 (5)"}, {10'500, "E48 (2)"},  {1'020, "E96 (1)"},
        {92'000, "E192 (0,5)"},   {999, "none"},        {47'500'000'000'000, "E96 (1)"}};
    for (const auto &[hundredths, description] : expected)
        EXPECT_EQ(SeriesDescription(hundredths, wording), description) << hundredths;
}

// Read from the other end, each band count's bands give another value; a colour that means
// nothing where it lands, or a reading in no series either, leaves the tooltip as it was.
TEST(ESeriesTable, TooltipReadsTheBandsFromTheOtherEnd)
{
    enum { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold };
    const SeriesWording wording{"%1 (%2)", "none", ",", "%1 %2"};
    const std::map<std::pair<int, std::array<int, 6>>, std::string> expected = {
        {{3, {Brown, Violet, 0, Red, 0, 0}}, "270 Ohm E12"},
        {{4, {Brown, Black, Grey, Blue, 0, 0}}, "6,8 Kilo Ohm E6"},
        {{5, {Brown, Violet, Black, Red, 0, 0}}, "1,2 Giga Ohm E12"},
        {{6, {Brown, Brown, Red, Black, 1, 2}}, "22 Kilo Ohm E3"},
        {{4, {Brown, Black, Grey, Gold, 0, 0}}, "none"},    // Gold as the first digit
        {{5, {Orange, Brown, Black, Black, 0, 0}}, "none"}, // Orange as the tolerance
        {{6, {White, Brown, Brown, Black, 1, 2}}, "none"},  // White as the coefficient
        {{4, {White, White, White, Black, 0, 0}}, "none"}}; // 99 Giga Ohm, in no series
    for (const auto &[bands, tooltip] : expected) {
        const auto &[mode, items] = bands;
        EXPECT_EQ(SeriesOrOtherEnd({items, mode >= 4, mode >= 5, mode >= 6}, wording), tooltip)
            << mode << " bands";
    }
}

} // namespace
} // namespace bandix
