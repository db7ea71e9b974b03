// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Reads a resistance written as text: what Bandix copies ("4,7 Kilo Ohm"), plain numbers
// ("4700", "0,22"), a prefix or unit after the number ("4.7 kΩ", "1.5 MOhm", "47 кОм"), the
// prefix letter in place of the decimal mark ("4k7", "0R22", "470R"), the ohm letters of parts
// lists ("47E", "27kR", "50mR"), and around the value, in any order and with any of the separators
// parts lists use, a tolerance ("±1%"), a temperature coefficient ("50 ppm/K"), a package size and
// a power or voltage rating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace bandix {

// Longer texts are refused unread: a value with its tolerance and coefficient is far shorter.
inline constexpr std::size_t MaxValueTextLength = 512;

// A value a colour code can show, with the items of the tolerance and coefficient lists that the
// text names.
struct PastedValue
{
    std::uint64_t Hundredths = 0;
    std::optional<int> ToleranceIndex;
    std::optional<int> CoefficientIndex;

    friend bool operator==(const PastedValue &, const PastedValue &) = default;
};

// How each refusal reads in the user's language. %1 is the part of the text it concerns, cut to
// a few dozen characters, unless said otherwise.
struct PasteWording
{
    std::string_view NoText;
    std::string_view TooLong; // %1: MaxValueTextLength
    std::string_view NoResistance;
    std::string_view Negative;
    std::string_view BelowSmallest;
    std::string_view AboveLargest;
    std::string_view TooManyDigits; // %2: how many significant digits the value has
    std::string_view TooFine;
    std::string_view UnknownTolerance;   // %2: the tolerances that have a colour
    std::string_view UnknownCoefficient; // %2: the coefficients that have a colour
    std::string_view Unexpected;         // %1: what follows the value, from there on
    std::string_view UnexpectedBefore;   // %1: what stands before the value and is not read
    std::string_view SecondTolerance;
    std::string_view SecondCoefficient;
    std::string_view TwoValues; // %1 and %2: the first two values
    std::string_view Range;
    std::string_view Uncertain; // %1: the text with its question mark
    std::string_view AmbiguousExponent;
    std::string_view AmbiguousThousands;
    std::string_view NotFitted; // %1: the marker as written
    // The coefficient's caption as the result line writes it, in every language.
    std::span<const std::string_view> CoefficientCaptions;
};

// The reason a text gives no value, worded for the user.
class ValueRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The value the text names, or ValueRefused saying why there is none a colour code can show. A
// text that could name two values is refused, never guessed at.
PastedValue ParseValue(std::string_view text, const PasteWording &wording);

} // namespace bandix
