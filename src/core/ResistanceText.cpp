// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Prefixes and ohm units as data; letters as written, since m and M are nine powers of ten apart.
#include "ResistanceText.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace bandix {

namespace {

// An exponent beyond this names no resistance either way; stopping here keeps sums in range.
constexpr std::int64_t ExponentLimit = 1'000'000;

// Bandix writes at most two decimals, so three digits after the mark are also how lists group
// thousands, with a comma in English and a point in Danish and German.
constexpr std::size_t ThousandsGroup = 3;

// Words in any letter case. The letters also stand in for the decimal mark (IEC 60062, BS 1852:
// 4k7, 0R22, 470R).
struct Prefix
{
    std::string_view Text;
    int Exponent;
    bool Word;
};

constexpr std::array<Prefix, 16> LatinPrefixes = {{
    {"milli", -3, true},
    {"kilohms", 3, true}, // the unit's own words: kilohm, and megohm as meg and ohm
    {"kilohm", 3, true},
    {"kilo", 3, true},
    {"mega", 6, true},
    {"giga", 9, true},
    {"tera", 12, true},
    {"meg", 6, true}, // mega as circuit simulators write it
    {"R", 0, false},
    {"r", 0, false},
    {"m", -3, false},
    {"k", 3, false},
    {"K", 3, false},
    {"M", 6, false},
    {"G", 9, false},
    {"T", 12, false},
}};

// As Russian and Eastern European lists write them before Ом.
constexpr std::array<Prefix, 5> CyrillicPrefixes = {{
    {"м", -3, false},
    {"к", 3, false},
    {"К", 3, false},
    {"М", 6, false},
    {"Г", 9, false},
}};

constexpr std::array<std::span<const Prefix>, 2> Prefixes = {LatinPrefixes, CyrillicPrefixes};

// The Greek capital omega and the ohm sign look alike and both turn up; Russian lists write Ом,
// or Om transliterated.
constexpr std::array<std::string_view, 8> OhmWords = {
    "ohms", "ohm", "om", "Ω" /* Greek capital omega, U+03A9 */, "\u2126" /* the ohm sign */,
    "Ом",   "ОМ",  "ом"};

// Parts lists glue a capital E to a number or prefix for ohm ("47E", "4k7E"), and a capital R to
// a prefix ("27kR", "50mR").
struct OhmLetter
{
    std::string_view Text;
    bool AfterPrefixOnly;
};

constexpr std::array<OhmLetter, 2> OhmLetters = {{{"E", false}, {"R", true}}};

Decimal MakeDecimal(std::string_view whole, std::string_view fraction, std::int64_t exponent)
{
    const std::string digits = std::string(whole).append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    return {digits.substr(first, last - first + 1),
            exponent - static_cast<std::int64_t>(fraction.size()) +
                static_cast<std::int64_t>(digits.size() - 1 - last)};
}

std::int64_t ExponentOf(std::string_view digits)
{
    std::int64_t exponent = 0;
    for (const char digit : digits)
        exponent = std::min(exponent * 10 + (digit - '0'), ExponentLimit);
    return exponent;
}

bool TakeOhmWord(TextScanner &scanner)
{
    return scanner.TakeAnyWord(OhmWords);
}

bool TakeOhmLetter(TextScanner &scanner, bool afterPrefix)
{
    return std::ranges::any_of(OhmLetters, [&scanner, afterPrefix](const OhmLetter &letter) {
        TextScanner after = scanner;
        if ((letter.AfterPrefixOnly && !afterPrefix) || !after.Take(letter.Text) ||
            !after.AtWordEnd())
            return false;
        scanner = after;
        return true;
    });
}

// A prefix ends the word, or an ohm unit follows it at once ("kOhm", "MΩ", "megohm", "kR").
std::optional<int> TakePrefix(TextScanner &scanner, bool lettersOnly)
{
    for (const std::span<const Prefix> table : Prefixes)
        for (const Prefix &prefix : table) {
            if (lettersOnly && prefix.Word)
                continue;
            TextScanner after = scanner;
            if (!(prefix.Word ? after.TakeCaseless(prefix.Text) : after.Take(prefix.Text)))
                continue;
            TextScanner unit = after;
            if (after.AtWordEnd() || TakeOhmWord(unit) || TakeOhmLetter(unit, true)) {
                scanner = after;
                return prefix.Exponent;
            }
        }
    return std::nullopt;
}

// "e3", "E-2", "e+6" as spreadsheets write it; nothing taken without digits.
std::int64_t TakeExponent(TextScanner &scanner)
{
    TextScanner power = scanner;
    if (!power.TakeCaseless("e"))
        return 0;
    const bool negative = power.Take("-");
    if (!negative)
        power.Take("+");
    const std::string_view digits = power.TakeDigits();
    if (digits.empty())
        return 0;
    scanner = power;
    return negative ? -ExponentOf(digits) : ExponentOf(digits);
}

} // namespace

std::optional<Number> TakeNumber(TextScanner &scanner, bool letterMarks)
{
    const std::string_view whole = scanner.TakeDigits();
    TextScanner mark = scanner;
    if ((mark.Take(".") || mark.Take(",")) && mark.AtDigit()) {
        scanner = mark;
        const std::string_view fraction = scanner.TakeDigits();
        const std::size_t before = scanner.Position();
        Number number{MakeDecimal(whole, fraction, TakeExponent(scanner))};
        number.AmbiguousThousands = !whole.empty() && whole.size() <= ThousandsGroup &&
                                    whole.front() != '0' && fraction.size() == ThousandsGroup &&
                                    scanner.Position() == before;
        return number;
    }
    if (const auto letter = letterMarks ? TakePrefix(mark, true) : std::nullopt) {
        const std::string_view fraction = mark.TakeDigits();
        TextScanner unit = mark;
        if ((!whole.empty() || !fraction.empty()) &&
            (mark.AtWordEnd() || TakeOhmWord(unit) || TakeOhmLetter(unit, fraction.empty()))) {
            scanner = mark;
            return Number{MakeDecimal(whole, fraction, *letter), true, fraction.empty()};
        }
    }
    if (whole.empty())
        return std::nullopt;
    TextScanner power = scanner;
    const bool ambiguous = power.TakeCaseless("e") && power.AtDigit();
    return Number{MakeDecimal(whole, {}, TakeExponent(scanner)), false, false, ambiguous};
}

std::optional<Resistance> TakeResistance(TextScanner &scanner)
{
    TextScanner value = scanner;
    const bool negative = value.Take("-") || value.Take("−");
    if (!negative)
        value.Take("+");
    auto number = TakeNumber(value, true);
    if (!number)
        return std::nullopt;
    bool afterPrefix = number->EndsAtPrefix;
    if (!number->LetterMark) {
        TextScanner unit = value;
        unit.SkipBlanks();
        if (const auto prefix = TakePrefix(unit, false)) {
            number->Value.Exponent += *prefix;
            value = unit;
            afterPrefix = true;
        }
    }
    if (!TakeOhmLetter(value, afterPrefix)) {
        TextScanner unit = value;
        unit.SkipBlanks();
        if (TakeOhmWord(unit))
            value = unit;
    }
    scanner = value;
    return Resistance{std::move(number->Value), negative, number->AmbiguousExponent,
                      number->AmbiguousThousands};
}

} // namespace bandix
