// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// The texts that change with the language: the English and Danish tables and the current texts.
#pragma once

#include "ValueParser.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Language {

// The codes written to and read from the key Used in the settings' Language section;
// SelectedLanguage holds one of them after start-up, or 0 before the settings are read.
inline constexpr std::uint8_t Uk = 1;
// ChangeLanguage tests only for Uk, so Dk and any other stored byte give Danish: a settings file
// holding 9 passes the main window's 0 to 255 check and starts the program in Danish.
inline constexpr std::uint8_t Dk = 2;

// The chosen language; 0 until the settings have been read.
extern std::uint8_t SelectedLanguage;

// Current texts, empty until the first ChangeLanguage.
extern std::string clB1, clB2, clB3, clB4, clB5, clB6;
// Colour names in colour-number order, 1 to 12: NameItems in the main window turns each core
// BandColour into such a number and asks ColourName for it, so this order, not an item's position,
// picks the item's name.
extern std::string clColor1, clColor2, clColor3, clColor4, clColor5, clColor6;
extern std::string clColor7, clColor8, clColor9, clColor10, clColor11, clColor12;
// Both group titles keep a space at each end in both tables, as do the titles the window is built
// with.
extern std::string clNumberBands, clLanguage, clDanish, clEnglish;
// The window's context menu, the result line's tooltip and the reasons a pasted value is refused;
// %1 and %2 stand for the particulars the core fills in.
extern std::string clCopy, clPasteValue, clSeriesValue, clNoSeries, clDecimalMark, clOtherEnd;
// The refusal texts. Each English text and its Danish twin use the same placeholders (none, %1
// alone, or %1 and %2), so the core can fill either language the same way.
extern std::string clRefusedNoText, clRefusedTooLong, clRefusedNoResistance, clRefusedNegative;
extern std::string clRefusedBelowSmallest, clRefusedAboveLargest, clRefusedTooManyDigits;
extern std::string clRefusedTooFine, clRefusedUnknownTolerance, clRefusedUnknownCoefficient;
extern std::string clRefusedUnexpected, clRefusedSecondTolerance, clRefusedSecondCoefficient;
extern std::string clRefusedUnexpectedBefore, clRefusedTwoValues, clRefusedRange,
    clRefusedUncertain;
extern std::string clRefusedAmbiguousExponent, clRefusedAmbiguousThousands, clRefusedNotFitted;

// English table.
inline constexpr std::string_view ukB1 = "First Band";
inline constexpr std::string_view ukB2 = "Second Band";
inline constexpr std::string_view ukB3 = "Third Band";
// clB4 captions the fourth list, Band4, which holds the multiplier; clB1 to clB3 caption the three
// digit lists, and clB5 and clB6 the last two.
inline constexpr std::string_view ukB4 = "Multiplier";
inline constexpr std::string_view ukB5 = "Tolerance";
// The main window passes the current clB6 to the core for the result line, while
// CoefficientCaptions keeps this and the Danish wording fixed for reading a copied line back.
inline constexpr std::string_view ukB6 = "Temperature Coefficient";
// Colour number 1: ColourName(1) returns clColor1, which holds this or dkColor1 depending on the
// last change.
inline constexpr std::string_view ukColor1 = "Black";
inline constexpr std::string_view ukColor2 = "Brown";
inline constexpr std::string_view ukColor3 = "Red";
inline constexpr std::string_view ukColor4 = "Orange";
inline constexpr std::string_view ukColor5 = "Yellow";
inline constexpr std::string_view ukColor6 = "Green";
inline constexpr std::string_view ukColor7 = "Blue";
inline constexpr std::string_view ukColor8 = "Violet";
inline constexpr std::string_view ukColor9 = "Grey";
inline constexpr std::string_view ukColor10 = "White";
inline constexpr std::string_view ukColor11 = "Gold";
inline constexpr std::string_view ukColor12 = "Silver";
inline constexpr std::string_view ukNumberBands = " Number of Bands ";
inline constexpr std::string_view ukLanguage = " Language ";
inline constexpr std::string_view ukDanish = "Danish";
inline constexpr std::string_view ukEnglish = "English";
inline constexpr std::string_view ukCopy = "Copy";
inline constexpr std::string_view ukPasteValue = "Paste value";
// The core's SeriesOrOtherEnd receives this with the next three texts and fills %1 and %2; its
// result becomes the result line's tooltip and accessible description.
inline constexpr std::string_view ukSeriesValue = "%1 value (±%2 %)";
// The texts around it differ in their placeholders: this one has none, while ukSeriesValue and
// ukOtherEnd each take %1 and %2.
inline constexpr std::string_view ukNoSeries =
    "In no E-series: a resistor read from the wrong end often gives such a value";
// Passed along with the series texts, so the numbers in the tooltip take a point in English and a
// comma in Danish.
inline constexpr std::string_view ukDecimalMark = ".";
inline constexpr std::string_view ukOtherEnd =
    "In no E-series: read from the other end, these bands give %1 (%2)";
// When the clipboard has no text, the main window passes the core an empty string; the core
// chooses which wording applies to that case.
inline constexpr std::string_view ukRefusedNoText =
    "The clipboard holds no text to read a value from";
inline constexpr std::string_view ukRefusedTooLong =
    "The clipboard holds more than %1 characters, too many for a value";
// The English texts quote %1 in curly quotation marks; the Danish ones use » and « instead.
inline constexpr std::string_view ukRefusedNoResistance = "No resistance found in “%1”";
inline constexpr std::string_view ukRefusedNegative = "“%1” is negative; a resistance never is";
inline constexpr std::string_view ukRefusedBelowSmallest =
    "“%1” is below 0,01 Ohm, the smallest value a colour code holds";
inline constexpr std::string_view ukRefusedAboveLargest =
    "“%1” is above 999 Giga Ohm, the largest value a colour code holds";
inline constexpr std::string_view ukRefusedTooManyDigits =
    "“%1” needs %2 significant digits; a colour code holds at most 3";
inline constexpr std::string_view ukRefusedTooFine =
    "“%1” goes finer than 0,01 Ohm, the smallest step of a colour code";
inline constexpr std::string_view ukRefusedUnknownTolerance =
    "No colour stands for the tolerance “%1”; the colours stand for %2";
inline constexpr std::string_view ukRefusedUnknownCoefficient =
    "No colour stands for the temperature coefficient “%1”; the colours stand for %2";
inline constexpr std::string_view ukRefusedUnexpected =
    "“%1” after the value is neither a tolerance nor a temperature coefficient";
inline constexpr std::string_view ukRefusedSecondTolerance =
    "“%1” is a second tolerance; a resistor has one";
inline constexpr std::string_view ukRefusedSecondCoefficient =
    "“%1” is a second temperature coefficient; a resistor has one";
inline constexpr std::string_view ukRefusedUnexpectedBefore =
    "“%1” before the value is neither a tolerance nor a temperature coefficient";
inline constexpr std::string_view ukRefusedTwoValues =
    "“%1” and “%2” are two values; a resistor has one";
inline constexpr std::string_view ukRefusedRange = "“%1” is a range of values; a resistor has one";
inline constexpr std::string_view ukRefusedUncertain =
    "“%1” carries a question mark; the value is not certain";
// Adjacent string literals join into one at compile time, so the break between them adds nothing:
// the first part ends with its own space, and without it two words would run together.
inline constexpr std::string_view ukRefusedAmbiguousExponent =
    "“%1” reads two ways: E between digits is a power of ten, or the ohm sign in place of the "
    "decimal mark";
// Joined like the text above; the first part again carries the space.
inline constexpr std::string_view ukRefusedAmbiguousThousands =
    "“%1” reads two ways: a comma or point before three digits is a decimal mark, or it "
    "separates thousands";
// Here %1 sits in parentheses rather than quotation marks, in both tables.
inline constexpr std::string_view ukRefusedNotFitted = "The part is marked as not fitted (%1)";

// Danish table.
inline constexpr std::string_view dkB1 = "Første ring";
inline constexpr std::string_view dkB2 = "Anden ring";
inline constexpr std::string_view dkB3 = "Tredie ring";
inline constexpr std::string_view dkB4 = "Multiplikator";
// Tolerance, like Orange and Violet below, is spelt the same in both languages but keeps an entry
// of its own, since every row of the Texts table needs a Danish wording.
inline constexpr std::string_view dkB5 = "Tolerance";
inline constexpr std::string_view dkB6 = "Temperaturkoefficient";
inline constexpr std::string_view dkColor1 = "Sort";
inline constexpr std::string_view dkColor2 = "Brun";
inline constexpr std::string_view dkColor3 = "Rød";
inline constexpr std::string_view dkColor4 = "Orange";
inline constexpr std::string_view dkColor5 = "Gul";
inline constexpr std::string_view dkColor6 = "Grøn";
inline constexpr std::string_view dkColor7 = "Blå";
inline constexpr std::string_view dkColor8 = "Violet";
inline constexpr std::string_view dkColor9 = "Grå";
inline constexpr std::string_view dkColor10 = "Hvid";
inline constexpr std::string_view dkColor11 = "Guld";
inline constexpr std::string_view dkColor12 = "Sølv";
inline constexpr std::string_view dkNumberBands = " Antal ringe ";
inline constexpr std::string_view dkLanguage = " Sprog ";
inline constexpr std::string_view dkDanish = "Dansk";
inline constexpr std::string_view dkEnglish = "Engelsk";
inline constexpr std::string_view dkCopy = "Kopiér";
inline constexpr std::string_view dkPasteValue = "Indsæt værdi";
inline constexpr std::string_view dkSeriesValue = "%1-værdi (±%2 %)";
inline constexpr std::string_view dkNoSeries =
    "I ingen E-række: en modstand aflæst fra den forkerte ende giver ofte sådan en værdi";
inline constexpr std::string_view dkDecimalMark = ",";
inline constexpr std::string_view dkOtherEnd =
    "I ingen E-række: læst fra den anden ende giver disse bånd %1 (%2)";
inline constexpr std::string_view dkRefusedNoText =
    "Udklipsholderen indeholder ingen tekst at læse en værdi af";
inline constexpr std::string_view dkRefusedTooLong =
    "Udklipsholderen indeholder mere end %1 tegn, for mange til en værdi";
inline constexpr std::string_view dkRefusedNoResistance = "Ingen modstandsværdi fundet i »%1«";
inline constexpr std::string_view dkRefusedNegative = "»%1« er negativ; det er en modstand aldrig";
inline constexpr std::string_view dkRefusedBelowSmallest =
    "»%1« er under 0,01 Ohm, den mindste værdi en farvekode kan vise";
inline constexpr std::string_view dkRefusedAboveLargest =
    "»%1« er over 999 Giga Ohm, den største værdi en farvekode kan vise";
inline constexpr std::string_view dkRefusedTooManyDigits =
    "»%1« kræver %2 betydende cifre; en farvekode har højst 3";
inline constexpr std::string_view dkRefusedTooFine =
    "»%1« er finere end 0,01 Ohm, det mindste trin i en farvekode";
inline constexpr std::string_view dkRefusedUnknownTolerance =
    "Ingen farve står for tolerancen »%1«; farverne står for %2";
inline constexpr std::string_view dkRefusedUnknownCoefficient =
    "Ingen farve står for temperaturkoefficienten »%1«; farverne står for %2";
inline constexpr std::string_view dkRefusedUnexpected =
    "»%1« efter værdien er hverken en tolerance eller en temperaturkoefficient";
inline constexpr std::string_view dkRefusedSecondTolerance =
    "»%1« er en tolerance mere; en modstand har kun én";
inline constexpr std::string_view dkRefusedSecondCoefficient =
    "»%1« er en temperaturkoefficient mere; en modstand har kun én";
inline constexpr std::string_view dkRefusedUnexpectedBefore =
    "»%1« før værdien er hverken en tolerance eller en temperaturkoefficient";
inline constexpr std::string_view dkRefusedTwoValues =
    "»%1« og »%2« er to værdier; en modstand har kun én";
inline constexpr std::string_view dkRefusedRange =
    "»%1« er et interval af værdier; en modstand har kun én";
inline constexpr std::string_view dkRefusedUncertain =
    "»%1« har et spørgsmålstegn; værdien er ikke sikker";
inline constexpr std::string_view dkRefusedAmbiguousExponent =
    "»%1« kan læses på to måder: E mellem cifre er en tierpotens eller ohm-tegnet i stedet for "
    "decimaltegnet";
inline constexpr std::string_view dkRefusedAmbiguousThousands =
    "»%1« kan læses på to måder: et komma eller punktum foran tre cifre er et decimaltegn, eller "
    "det adskiller tusinder";
inline constexpr std::string_view dkRefusedNotFitted =
    "Komponenten er markeret som ikke monteret (%1)";

// The names the band lists are designed with, before the first language change.
inline constexpr std::string_view ukColors[] = {ukColor1, ukColor2,  ukColor3,  ukColor4,
                                                ukColor5, ukColor6,  ukColor7,  ukColor8,
                                                ukColor9, ukColor10, ukColor11, ukColor12};

// The coefficient's caption in both languages: a result line copied in either reads back.
inline constexpr std::string_view CoefficientCaptions[] = {ukB6, dkB6};

// The reasons a pasted value is refused, worded in the current texts.
bandix::PasteWording CurrentPasteWording();

// Copy the English or the Danish table into the current texts.
void Change2uk();
// Either change rewrites every current text in place, so a reference taken from ColourName stays
// valid and now reads in the new language. The captions on screen change only when the window sets
// them again.
void Change2dk();

// English when SelectedLanguage is Uk; any other code selects Danish.
void ChangeLanguage();

// The current name of colour number 1..12 (clColor1 .. clColor12).
const std::string &ColourName(int colourNumber);

} // namespace Language
