// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// The tables of package sizes, rating units and not-fitted markers.
#include "SetAside.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace bandix {

namespace {

// The imperial codes of chip resistors.
constexpr std::array<std::string_view, 11> PackageSizes = {
    "01005", "0201", "0402", "0603", "0805", "1206", "1210", "1218", "1812", "2010", "2512"};

// Footprint names put an R or a C before the size: "R0603", "C0805".
constexpr std::array<std::string_view, 2> PackageLetters = {"R", "C"};

constexpr std::array<std::string_view, 6> Bounds = {">=", "<=", "≥", "≤", ">", "<"};

// As written: m is milli and M would be mega, so the case counts. Russian lists write Вт for W
// and В for V; longer units first, as В begins Вт.
constexpr std::array<std::string_view, 15> RatingUnits = {
    "mW", "mw", "kW", "KW", "W", "w", "kV", "KV", "V", "v", "мВт", "кВт", "Вт", "кВ", "В"};

constexpr std::array<std::string_view, 7> NotFittedMarkers = {"DNP", "DNF", "DNI", "N/A",
                                                              "NC",  "NF",  "NA"};

// Spelt so, the letters are nanofarads, left for the refusal of what follows a value.
constexpr std::string_view Nanofarad = "nF";

} // namespace

bool TakePackageSize(TextScanner &scanner)
{
    TextScanner size = scanner;
    std::ranges::any_of(PackageLetters,
                        [&size](std::string_view letter) { return size.TakeCaseless(letter); });
    if (std::ranges::find(PackageSizes, size.TakeDigits()) == PackageSizes.end() ||
        !size.AtWordEnd())
        return false;
    scanner = size;
    return true;
}

bool TakeRating(TextScanner &scanner)
{
    TextScanner rating = scanner;
    rating.TakeAny(Bounds);
    rating.SkipBlanks();
    bool digits = !rating.TakeDigits().empty();
    // A decimal fraction, or a common fraction: "0.25W", "1/4W".
    TextScanner rest = rating;
    if ((rest.Take(".") || rest.Take(",") || rest.Take("/")) && !rest.TakeDigits().empty()) {
        rating = rest;
        digits = true;
    }
    if (!digits)
        return false;
    rating.SkipBlanks();
    if (!rating.TakeAny(RatingUnits) || !rating.AtWordEnd())
        return false;
    scanner = rating;
    return true;
}

bool TakeNotFittedMarker(TextScanner &scanner)
{
    if (scanner.Rest().starts_with(Nanofarad))
        return false;
    return scanner.TakeAnyWord(NotFittedMarkers);
}

} // namespace bandix
