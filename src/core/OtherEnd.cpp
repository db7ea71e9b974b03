// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Each band keeps its colour and takes the list of the place it lands in.
#include "OtherEnd.h"

#include "ColourCode.h"
#include "TextPattern.h"

#include <array>

namespace bandix {

namespace {

// The list behind each of Band1 … Band6.
struct BandList
{
    int ItemCount;
    BandColour (*ColourOf)(int);
};

constexpr std::array<BandList, 6> Lists = {{
    {DigitItemCount, DigitOrMultiplierColour},
    {DigitItemCount, DigitOrMultiplierColour},
    {DigitItemCount, DigitOrMultiplierColour},
    {MultiplierItemCount, DigitOrMultiplierColour},
    {ToleranceItemCount, ToleranceColour},
    {CoefficientItemCount, CoefficientColour},
}};

std::optional<int> ItemOfColour(const BandList &list, BandColour colour)
{
    for (int item = 0; item < list.ItemCount; ++item)
        if (list.ColourOf(item) == colour)
            return item;
    return std::nullopt;
}

} // namespace

std::optional<BandSelection> ReadFromOtherEnd(const BandSelection &bands)
{
    // Band1, Band2 and Band4 are always on the part; the other three count only while their list
    // is shown.
    const std::array<bool, 6> shown = {
        true, true, bands.Band3Shown, true, bands.Band5Shown, bands.Band6Shown};
    // onPart lists the shown bands in Band1-first order, so its first count entries are the bands
    // as they sit on the part.
    std::array<std::size_t, 6> onPart{};
    std::size_t count = 0;
    for (std::size_t band = 0; band < shown.size(); ++band)
        if (shown[band])
            onPart[count++] = band;

    // Starting from a copy keeps the items of hidden bands unchanged.
    BandSelection reversed = bands;
    for (std::size_t place = 0; place < count; ++place) {
        // Place k from the start takes the band k from the end. With Band3 shown and Band5 and
        // Band6 hidden, onPart is {0,1,2,3}, so Band1 gets Band4's colour and Band4 gets Band1's.
        const std::size_t from = onPart[count - 1 - place];
        const std::size_t to = onPart[place];
        // The colour is read from bands, not reversed, so a band written earlier in the loop never
        // feeds a later lookup.
        const auto item = ItemOfColour(Lists[to], Lists[from].ColourOf(bands.ItemIndex[from]));
        // One colour with no item in its new list refuses the whole reversal.
        if (!item)
            return std::nullopt;
        reversed.ItemIndex[to] = *item;
    }
    return reversed;
}

std::string SeriesOrOtherEnd(const BandSelection &bands, const SeriesWording &wording)
{
    const std::uint64_t hundredths = ValueInHundredths(bands);
    // A value already in a series is described as it is, with no reversal tried.
    if (SmallestSeriesOf(hundredths))
        return SeriesDescription(hundredths, wording);
    std::optional<BandSelection> reversed = ReadFromOtherEnd(bands);
    // A reversal whose counted digits are all Black gives no shown value, so it offers no series.
    const ESeries *series = reversed && HasCountedDigit(*reversed)
                                ? SmallestSeriesOf(ValueInHundredths(*reversed))
                                : nullptr;
    if (!series)
        return std::string(wording.InNoSeries);
    // The value alone, without the tolerance and coefficient the result line adds.
    reversed->Band5Shown = false;
    // With both hidden, Calculate appends neither tolerance nor coefficient, so the empty label is
    // never written.
    reversed->Band6Shown = false;
    return FillIn(wording.OtherEnd, {Calculate(*reversed, {}).Text, series->Name});
}

} // namespace bandix
