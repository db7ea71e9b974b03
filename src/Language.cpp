// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// One row per text: where the current text lives and its English and Danish wording.
#include "Language.h"

#include <array>
#include <stdexcept>

namespace Language {

// Starts at 0, which is neither Uk nor Dk. ChangeLanguage treats 0, like every code other than Uk,
// as Danish, so it has to be set before the first change if English is wanted.
std::uint8_t SelectedLanguage = 0;

// Each current text is a std::string that a language change overwrites in place, so its address
// stays fixed for the table below and for the references ColourName hands out.
std::string clB1, clB2, clB3, clB4, clB5, clB6;
std::string clColor1, clColor2, clColor3, clColor4, clColor5, clColor6;
std::string clColor7, clColor8, clColor9, clColor10, clColor11, clColor12;
std::string clNumberBands, clLanguage, clDanish, clEnglish;
std::string clCopy, clPasteValue, clSeriesValue, clNoSeries, clDecimalMark, clOtherEnd;
std::string clRefusedNoText, clRefusedTooLong, clRefusedNoResistance, clRefusedNegative;
std::string clRefusedBelowSmallest, clRefusedAboveLargest, clRefusedTooManyDigits;
std::string clRefusedTooFine, clRefusedUnknownTolerance, clRefusedUnknownCoefficient;
std::string clRefusedUnexpected, clRefusedSecondTolerance, clRefusedSecondCoefficient;
std::string clRefusedUnexpectedBefore, clRefusedTwoValues, clRefusedRange, clRefusedUncertain;
std::string clRefusedAmbiguousExponent, clRefusedAmbiguousThousands, clRefusedNotFitted;

namespace {

// Ties one current text to its two wordings, so one loop can switch every text without naming any
// of them.
struct TextRow
{
    // Points at one of the globals above; the loops in Change2uk and Change2dk write through it.
    std::string *Current;
    std::string_view English;
    std::string_view Danish;
};

// The array's size must equal the number of rows given: a row left out would be value-initialised
// with a null Current, which both loops dereference. With 48 rows, each current text declared
// above appears exactly once.
const std::array<TextRow, 48> Texts = {{
    {&clB1, ukB1, dkB1},
    {&clB2, ukB2, dkB2},
    {&clB3, ukB3, dkB3},
    {&clB4, ukB4, dkB4},
    {&clB5, ukB5, dkB5},
    {&clB6, ukB6, dkB6},
    {&clColor1, ukColor1, dkColor1},
    {&clColor2, ukColor2, dkColor2},
    {&clColor3, ukColor3, dkColor3},
    {&clColor4, ukColor4, dkColor4},
    {&clColor5, ukColor5, dkColor5},
    {&clColor6, ukColor6, dkColor6},
    {&clColor7, ukColor7, dkColor7},
    {&clColor8, ukColor8, dkColor8},
    {&clColor9, ukColor9, dkColor9},
    {&clColor10, ukColor10, dkColor10},
    {&clColor11, ukColor11, dkColor11},
    {&clColor12, ukColor12, dkColor12},
    {&clNumberBands, ukNumberBands, dkNumberBands},
    {&clLanguage, ukLanguage, dkLanguage},
    {&clDanish, ukDanish, dkDanish},
    {&clEnglish, ukEnglish, dkEnglish},
    {&clCopy, ukCopy, dkCopy},
    {&clPasteValue, ukPasteValue, dkPasteValue},
    {&clSeriesValue, ukSeriesValue, dkSeriesValue},
    {&clNoSeries, ukNoSeries, dkNoSeries},
    {&clDecimalMark, ukDecimalMark, dkDecimalMark},
    {&clOtherEnd, ukOtherEnd, dkOtherEnd},
    {&clRefusedNoText, ukRefusedNoText, dkRefusedNoText},
    {&clRefusedTooLong, ukRefusedTooLong, dkRefusedTooLong},
    {&clRefusedNoResistance, ukRefusedNoResistance, dkRefusedNoResistance},
    {&clRefusedNegative, ukRefusedNegative, dkRefusedNegative},
    {&clRefusedBelowSmallest, ukRefusedBelowSmallest, dkRefusedBelowSmallest},
    {&clRefusedAboveLargest, ukRefusedAboveLargest, dkRefusedAboveLargest},
    {&clRefusedTooManyDigits, ukRefusedTooManyDigits, dkRefusedTooManyDigits},
    {&clRefusedTooFine, ukRefusedTooFine, dkRefusedTooFine},
    {&clRefusedUnknownTolerance, ukRefusedUnknownTolerance, dkRefusedUnknownTolerance},
    {&clRefusedUnknownCoefficient, ukRefusedUnknownCoefficient, dkRefusedUnknownCoefficient},
    {&clRefusedUnexpected, ukRefusedUnexpected, dkRefusedUnexpected},
    {&clRefusedSecondTolerance, ukRefusedSecondTolerance, dkRefusedSecondTolerance},
    {&clRefusedSecondCoefficient, ukRefusedSecondCoefficient, dkRefusedSecondCoefficient},
    {&clRefusedUnexpectedBefore, ukRefusedUnexpectedBefore, dkRefusedUnexpectedBefore},
    {&clRefusedTwoValues, ukRefusedTwoValues, dkRefusedTwoValues},
    {&clRefusedRange, ukRefusedRange, dkRefusedRange},
    {&clRefusedUncertain, ukRefusedUncertain, dkRefusedUncertain},
    {&clRefusedAmbiguousExponent, ukRefusedAmbiguousExponent, dkRefusedAmbiguousExponent},
    {&clRefusedAmbiguousThousands, ukRefusedAmbiguousThousands, dkRefusedAmbiguousThousands},
    {&clRefusedNotFitted, ukRefusedNotFitted, dkRefusedNotFitted},
}};

// Colour number n sits at index n-1, in the order clColor1 to clColor12, the same order as
// ukColors in the header.
const std::array<const std::string *, 12> ColourNames = {
    &clColor1, &clColor2, &clColor3, &clColor4,  &clColor5,  &clColor6,
    &clColor7, &clColor8, &clColor9, &clColor10, &clColor11, &clColor12,
};

} // namespace

void Change2uk()
{
    // assign copies the characters of the view, which refers to a constexpr literal in the header.
    for (const TextRow &row : Texts)
        row.Current->assign(row.English);
}

void Change2dk()
{
    for (const TextRow &row : Texts)
        row.Current->assign(row.Danish);
}

void ChangeLanguage()
{
    // Only Uk selects English: 0 before the settings are read, Dk and any other byte all select
    // Danish.
    if (SelectedLanguage == Uk)
        Change2uk();
    else
        Change2dk();
}

const std::string &ColourName(int colourNumber)
{
    // Checks the range before indexing, since std::array's operator[] does not: 0 or 13 throws
    // std::out_of_range with the number in its message.
    if (colourNumber < 1 || colourNumber > static_cast<int>(ColourNames.size()))
        throw std::out_of_range("No colour number " + std::to_string(colourNumber));
    // Example: colour number 3 reads index 2, clColor3, which holds Red after Change2uk and Rød
    // after Change2dk. The reference is to the global, so its text changes with the next language
    // change.
    return *ColourNames[static_cast<std::size_t>(colourNumber - 1)];
}

bandix::PasteWording CurrentPasteWording()
{
    // Reads the current refusal texts, so the wording follows the last ChangeLanguage and is empty
    // before the first. CoefficientCaptions is the constant holding both languages, not a current
    // text.
    return {.NoText = clRefusedNoText,
            .TooLong = clRefusedTooLong,
            .NoResistance = clRefusedNoResistance,
            .Negative = clRefusedNegative,
            .BelowSmallest = clRefusedBelowSmallest,
            .AboveLargest = clRefusedAboveLargest,
            .TooManyDigits = clRefusedTooManyDigits,
            .TooFine = clRefusedTooFine,
            .UnknownTolerance = clRefusedUnknownTolerance,
            .UnknownCoefficient = clRefusedUnknownCoefficient,
            .Unexpected = clRefusedUnexpected,
            .UnexpectedBefore = clRefusedUnexpectedBefore,
            .SecondTolerance = clRefusedSecondTolerance,
            .SecondCoefficient = clRefusedSecondCoefficient,
            .TwoValues = clRefusedTwoValues,
            .Range = clRefusedRange,
            .Uncertain = clRefusedUncertain,
            .AmbiguousExponent = clRefusedAmbiguousExponent,
            .AmbiguousThousands = clRefusedAmbiguousThousands,
            .NotFitted = clRefusedNotFitted,
            .CoefficientCaptions = CoefficientCaptions};
}

} // namespace Language
