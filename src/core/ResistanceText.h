// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// A number and the unit of a resistance as text: "4700", "4,7 kΩ", "4k7", "0R22", "47E", "27kR",
// "2,2 МОм".
#pragma once

#include "TextScanner.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bandix {

// A number as its significant digits and the power of ten of the last one: "4700" is 47 x 10^2,
// "0,050" is 5 x 10^-2. Zero has no digits.
struct Decimal
{
    std::string Digits;
    std::int64_t Exponent = 0;

    // The power of ten of the first digit.
    std::int64_t Magnitude() const
    {
        return Exponent + static_cast<std::int64_t>(Digits.size()) - 1;
    }

    friend bool operator==(const Decimal &, const Decimal &) = default;
};

struct Number
{
    Decimal Value;
    bool LetterMark = false;   // a prefix letter stands for the decimal mark: "4k7", "470R"
    bool EndsAtPrefix = false; // the letter ends it: "68k", "470R"
    // E between bare digits: "4E7" is 40 Mega Ohm as a power of ten, 4,7 Ohm where E is the ohm
    // sign in place of the decimal mark.
    bool AmbiguousExponent = false;
    // A comma or point before exactly three digits, after one to three that do not start with 0:
    // "4,700" is 4,7 with a decimal mark and 4700 where the mark separates thousands.
    bool AmbiguousThousands = false;
};

// Digits with a decimal point or comma and an exponent, or with a prefix letter in place of the
// decimal mark where letterMarks allows it.
std::optional<Number> TakeNumber(TextScanner &scanner, bool letterMarks);

struct Resistance
{
    Decimal Value;
    bool Negative = false;
    bool AmbiguousExponent = false;
    bool AmbiguousThousands = false;
};

// A sign and a number, then a prefix and an ohm unit where the number has none.
std::optional<Resistance> TakeResistance(TextScanner &scanner);

} // namespace bandix
