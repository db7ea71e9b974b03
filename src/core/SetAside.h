// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// What parts lists write beside a value and the value parser sets aside: package sizes, power and
// voltage ratings, and the markers of a part that is not fitted.
#pragma once

#include "TextScanner.h"

namespace bandix {

// An imperial chip size, 01005 to 2512, with or without the R or C of a part code before it.
bool TakePackageSize(TextScanner &scanner);

// A power rating in W, mW or kW, also as a fraction ("1/4W") or a bound (">=0.5W"), or a voltage
// rating in V or kV.
bool TakeRating(TextScanner &scanner);

// DNP, DNF, DNI, NC, NF, NA or N/A in any letter case.
bool TakeNotFittedMarker(TextScanner &scanner);

} // namespace bandix
