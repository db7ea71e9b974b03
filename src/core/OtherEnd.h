// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// A resistor read from the wrong end: the bands reversed, and what the result line's tooltip says
// of a value in no E-series when the reversed bands give one in a series.
#pragma once

#include "ESeries.h"
#include "ResistorValue.h"

#include <optional>
#include <string>

namespace bandix {

// The lists as the same bands give them read from the other end, in the current band count; the
// bands on the part stand in list order, Band1 first, the hidden lists left out. Nothing where a
// colour lands in a list that has no item of that colour (Gold as a digit, Black as a tolerance).
std::optional<BandSelection> ReadFromOtherEnd(const BandSelection &bands);

// The tooltip: the value's series, or where it is in none and the bands read from the other end
// give a value the window shows and a series holds, that value and its series.
std::string SeriesOrOtherEnd(const BandSelection &bands, const SeriesWording &wording);

} // namespace bandix
