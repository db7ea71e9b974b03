// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// The text is read as a row of pieces first, then judged as a whole: a marker or a doubt anywhere
// refuses it, exactly one piece must read as a resistance, package sizes and ratings are set
// aside, and the tolerance and coefficient go to their lists. A refusal names the part of the text
// it concerns, so the user sees how the text was read.
#include "ValueParser.h"

#include "ColourCode.h"
#include "ResistanceText.h"
#include "ResistorValue.h"
#include "SetAside.h"
#include "TextPattern.h"
#include "TextScanner.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace bandix {

namespace {

// Without trailing zeros, digit strings of the same magnitude sort as their numbers do.
bool Above(const Decimal &a, const Decimal &b)
{
    return a.Magnitude() != b.Magnitude() ? a.Magnitude() > b.Magnitude() : a.Digits > b.Digits;
}

// The reach of a colour code: one digit times Silver (x 0.01), up to three nines times White
// (x 10^9).
const Decimal Smallest{"1", -2};
const Decimal Largest{"999", 9};
constexpr std::size_t MostDigits = 3;

constexpr std::array<std::string_view, 3> PlusMinusSigns = {"±", "+/-", "+-"};

// Kelvin and degree Celsius are the same step; the degree sign is often typed as the ordinal º.
constexpr std::array<std::string_view, 5> Degrees = {"K", "°C", "ºC", "℃", "C"};

// Parts lists put these between the items, and brackets around one.
constexpr std::array<std::string_view, 11> Separators = {",", ";", "/", "\\", "_", "(",
                                                         ")", "[", "]", "{",  "}"};

constexpr std::string_view QuestionMark = "?";

// Between two values they make a range: "10k-22k", "10k – 22k".
constexpr std::array<std::string_view, 3> Dashes = {"-", "–", "~"};

void SkipSeparators(TextScanner &scanner)
{
    scanner.SkipBlanks();
    while (scanner.TakeAny(Separators))
        scanner.SkipBlanks();
}

// A piece ends at the end of the text, a blank, a separator or a question mark.
bool AtPieceEnd(const TextScanner &scanner)
{
    TextScanner after = scanner;
    after.SkipBlanks();
    return after.Position() != scanner.Position() || after.AtEnd() || after.TakeAny(Separators) ||
           after.Take(QuestionMark);
}

enum class ItemKind { None, Tolerance, Coefficient };

struct Item
{
    ItemKind Kind = ItemKind::None;
    Decimal Amount;
};

bool TakeCoefficientUnit(TextScanner &scanner)
{
    if (!scanner.TakeCaseless("ppm"))
        return false;
    TextScanner per = scanner;
    if (per.Take("/")) {
        per.SkipBlanks();
        if (std::ranges::any_of(Degrees,
                                [&per](std::string_view unit) { return per.TakeCaseless(unit); }))
            scanner = per;
    }
    return scanner.AtWordEnd();
}

// "Tolerance +- 5%", "±1 %", "5%", "Temperature Coefficient 50 ppm/K", "50ppm/°C". A caption
// must agree with the unit.
Item TakeItem(TextScanner &scanner, std::span<const std::string_view> coefficientCaptions)
{
    ItemKind captioned = ItemKind::None;
    if (scanner.TakeWord(ToleranceCaption))
        captioned = ItemKind::Tolerance;
    else if (scanner.TakeAnyWord(coefficientCaptions))
        captioned = ItemKind::Coefficient;
    scanner.SkipBlanks();
    scanner.TakeAny(PlusMinusSigns);
    scanner.SkipBlanks();
    const auto number = TakeNumber(scanner, false);
    if (!number || number->AmbiguousThousands)
        return {};
    scanner.SkipBlanks();
    const ItemKind kind = scanner.Take("%")              ? ItemKind::Tolerance
                          : TakeCoefficientUnit(scanner) ? ItemKind::Coefficient
                                                         : ItemKind::None;
    if (captioned != ItemKind::None && captioned != kind)
        return {};
    return {kind, number->Value};
}

// The amounts of the tolerance and coefficient lists, read from their texts, and the texts
// themselves for the message that lists them.
struct KnownItems
{
    std::array<Decimal, ToleranceItemCount> Tolerances;
    std::array<Decimal, CoefficientItemCount> Coefficients;
    std::string ToleranceList;
    std::string CoefficientList;
};

Decimal AmountOf(std::string_view text, ItemKind kind)
{
    TextScanner scanner(text);
    Item item = TakeItem(scanner, {});
    if (item.Kind != kind || !scanner.AtEnd())
        throw std::logic_error("The list text " + std::string(text) + " reads as no amount");
    return std::move(item.Amount);
}

const KnownItems &Known()
{
    static const KnownItems known = [] {
        KnownItems items;
        for (int i = 0; i < ToleranceItemCount; ++i) {
            items.Tolerances[static_cast<std::size_t>(i)] =
                AmountOf(GetTolerance(i), ItemKind::Tolerance);
            items.ToleranceList.append(i == 0 ? "" : ", ").append(GetTolerance(i));
        }
        for (int i = 0; i < CoefficientItemCount; ++i) {
            items.Coefficients[static_cast<std::size_t>(i)] =
                AmountOf(GetTemperatureCoefficient(i), ItemKind::Coefficient);
            items.CoefficientList.append(i == 0 ? "" : ", ").append(GetTemperatureCoefficient(i));
        }
        return items;
    }();
    return known;
}

template <std::size_t Count>
std::optional<int> IndexOf(const std::array<Decimal, Count> &amounts, const Decimal &amount)
{
    const auto found = std::ranges::find(amounts, amount);
    if (found == amounts.end())
        return std::nullopt;
    return static_cast<int>(found - amounts.begin());
}

// A few dozen characters of the text for a message, with control characters shown as spaces.
// The cut falls between characters, or after the longest character UTF-8 has where the bytes
// are no UTF-8.
std::string Excerpt(std::string_view text)
{
    constexpr std::size_t Most = 40;
    constexpr std::size_t LongestCharacter = 4;
    std::string shown;
    for (const char c : text) {
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (shown.size() >= Most &&
            (startsCharacter || shown.size() >= Most + LongestCharacter - 1))
            return shown + "\u2026";
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    return shown;
}

[[noreturn]] void Refuse(std::string_view wording, std::string_view particular,
                         std::string_view more = {})
{
    throw ValueRefused(FillIn(wording, {particular, more}));
}

std::uint64_t HundredthsOf(const Decimal &value, std::string_view written,
                           const PasteWording &wording)
{
    if (value.Digits.empty() || Above(Smallest, value))
        Refuse(wording.BelowSmallest, Excerpt(written));
    if (Above(value, Largest))
        Refuse(wording.AboveLargest, Excerpt(written));
    if (value.Digits.size() > MostDigits)
        Refuse(wording.TooManyDigits, Excerpt(written), std::to_string(value.Digits.size()));
    if (value.Exponent < Smallest.Exponent)
        Refuse(wording.TooFine, Excerpt(written));
    std::uint64_t hundredths = std::stoull(value.Digits);
    for (std::int64_t power = Smallest.Exponent; power < value.Exponent; ++power)
        hundredths *= 10;
    return hundredths;
}

enum class PieceKind {
    Value,
    PackageSize,
    Rating,
    Tolerance,
    Coefficient,
    NotFitted,
    Question,
    Range,
    Unknown
};

// One item of the text as read, before the text is judged as a whole.
struct Piece
{
    PieceKind Kind = PieceKind::Unknown;
    Decimal Amount{}; // the resistance, tolerance or coefficient it reads as
    bool Negative = false;
    bool AmbiguousExponent = false;
    bool AmbiguousThousands = false;
    bool Whole = false;        // a value run on to no other piece
    bool ReadsAsValue = false; // a package size that is also a number of ohms ("0805")
    std::size_t Start = 0;
    std::size_t End = 0;
};

// Only a value is read where it runs on to another piece, and never as a whole one: "3V3" and
// "1%5" are no rating or tolerance beside a value of 3 or 5 Ohm, "100NF" is no marker.
Piece TakePiece(TextScanner &scanner, std::span<const std::string_view> coefficientCaptions,
                bool runOn)
{
    if (scanner.Take(QuestionMark))
        return {PieceKind::Question};
    TextScanner marker = scanner;
    if (!runOn && TakeNotFittedMarker(marker) && AtPieceEnd(marker)) {
        scanner = marker;
        return {PieceKind::NotFitted};
    }
    TextScanner listed = scanner;
    if (Item item = TakeItem(listed, coefficientCaptions);
        item.Kind != ItemKind::None && AtPieceEnd(listed)) {
        scanner = listed;
        return {item.Kind == ItemKind::Tolerance ? PieceKind::Tolerance : PieceKind::Coefficient,
                std::move(item.Amount)};
    }
    if (TextScanner rating = scanner; TakeRating(rating) && AtPieceEnd(rating)) {
        scanner = rating;
        return {PieceKind::Rating};
    }
    TextScanner package = scanner;
    if (TakePackageSize(package) && AtPieceEnd(package)) {
        Piece piece{PieceKind::PackageSize};
        piece.Whole = true;
        if (auto alone = TakeResistance(scanner);
            alone && scanner.Position() == package.Position()) {
            piece.Amount = std::move(alone->Value);
            piece.ReadsAsValue = true;
        }
        scanner = package;
        return piece;
    }
    if (auto resistance = TakeResistance(scanner)) {
        TextScanner range = scanner;
        range.SkipBlanks();
        if (range.TakeAny(Dashes)) {
            range.SkipBlanks();
            if (TakeResistance(range) && AtPieceEnd(range)) {
                scanner = range;
                return {PieceKind::Range};
            }
        }
        return {PieceKind::Value,
                std::move(resistance->Value),
                resistance->Negative,
                resistance->AmbiguousExponent,
                resistance->AmbiguousThousands,
                !runOn && AtPieceEnd(scanner)};
    }
    do
        scanner.SkipByte();
    while (!AtPieceEnd(scanner));
    return {PieceKind::Unknown};
}

std::vector<Piece> ReadPieces(std::string_view text,
                              std::span<const std::string_view> coefficientCaptions)
{
    std::vector<Piece> pieces;
    // A value with its tolerance, coefficient, package size and ratings, in one allocation.
    pieces.reserve(8);
    TextScanner scanner(text);
    for (SkipSeparators(scanner); !scanner.AtEnd(); SkipSeparators(scanner)) {
        const std::size_t start = scanner.Position();
        const bool runOn = !pieces.empty() && pieces.back().End == start;
        Piece piece = TakePiece(scanner, coefficientCaptions, runOn);
        piece.Start = start;
        piece.End = scanner.Position();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

const Piece *Find(std::span<const Piece> pieces, PieceKind kind)
{
    const auto found = std::ranges::find(pieces, kind, &Piece::Kind);
    return found == pieces.end() ? nullptr : &*found;
}

class Judge
{
public:
    Judge(std::string_view text, std::span<const Piece> pieces, const PasteWording &wording)
        : m_text(text), m_pieces(pieces), m_wording(wording)
    {
    }

    std::string Written(const Piece &piece) const
    {
        return Excerpt(m_text.substr(piece.Start, piece.End - piece.Start));
    }

    // The piece that names the resistance: a whole value, else one with more run on to it (that
    // is then refused), else a package size where nothing else is a value and no rating
    // stands beside it, as a number alone is ohms. Two of a kind are two values.
    const Piece *Value() const
    {
        if (const Piece *value =
                OnlyOne([](const Piece &p) { return p.Kind == PieceKind::Value && p.Whole; }))
            return value;
        if (const Piece *value = Find(m_pieces, PieceKind::Value))
            return value;
        const Piece *package =
            OnlyOne([](const Piece &p) { return p.Kind == PieceKind::PackageSize; });
        if (!package || !package->ReadsAsValue || Find(m_pieces, PieceKind::Rating))
            return nullptr;
        return package;
    }

private:
    // The one piece that passes; a second makes two values.
    template <typename Passes> const Piece *OnlyOne(Passes passes) const
    {
        const Piece *found = nullptr;
        for (const Piece &piece : m_pieces) {
            if (!passes(piece))
                continue;
            if (found)
                Refuse(m_wording.TwoValues, Written(*found), Written(piece));
            found = &piece;
        }
        return found;
    }

    std::string_view m_text;
    std::span<const Piece> m_pieces;
    const PasteWording &m_wording;
};

} // namespace

PastedValue ParseValue(std::string_view text, const PasteWording &wording)
{
    if (text.size() > MaxValueTextLength)
        Refuse(wording.TooLong, std::to_string(MaxValueTextLength));
    TextScanner start(text);
    start.SkipBlanks();
    if (start.AtEnd())
        throw ValueRefused(std::string(wording.NoText));
    const std::vector<Piece> pieces = ReadPieces(text, wording.CoefficientCaptions);
    if (pieces.empty())
        Refuse(wording.NoResistance, Excerpt(start.Rest()));
    const Judge judge(text, pieces, wording);
    const std::string_view read =
        text.substr(pieces.front().Start, pieces.back().End - pieces.front().Start);

    // Whatever else the text holds, these say it names no one value.
    if (const Piece *marker = Find(pieces, PieceKind::NotFitted))
        Refuse(wording.NotFitted, judge.Written(*marker));
    if (Find(pieces, PieceKind::Question))
        Refuse(wording.Uncertain, Excerpt(read));
    if (const Piece *range = Find(pieces, PieceKind::Range))
        Refuse(wording.Range, judge.Written(*range));
    const Piece *value = judge.Value();
    if (!value)
        Refuse(wording.NoResistance, Excerpt(read));
    if (value->Negative)
        Refuse(wording.Negative, judge.Written(*value));
    if (value->AmbiguousExponent)
        Refuse(wording.AmbiguousExponent, judge.Written(*value));
    PastedValue pasted{
        HundredthsOf(value->Amount, text.substr(value->Start, value->End - value->Start), wording),
        {},
        {}};
    if (value->AmbiguousThousands)
        Refuse(wording.AmbiguousThousands, judge.Written(*value));
    if (!value->Whole)
        Refuse(wording.Unexpected, Excerpt(text.substr(value->End)));

    const KnownItems &known = Known();
    for (const Piece &piece : pieces) {
        if (piece.Kind == PieceKind::Tolerance) {
            if (pasted.ToleranceIndex)
                Refuse(wording.SecondTolerance, judge.Written(piece));
            pasted.ToleranceIndex = IndexOf(known.Tolerances, piece.Amount);
            if (!pasted.ToleranceIndex)
                Refuse(wording.UnknownTolerance, judge.Written(piece), known.ToleranceList);
        } else if (piece.Kind == PieceKind::Coefficient) {
            if (pasted.CoefficientIndex)
                Refuse(wording.SecondCoefficient, judge.Written(piece));
            pasted.CoefficientIndex = IndexOf(known.Coefficients, piece.Amount);
            if (!pasted.CoefficientIndex)
                Refuse(wording.UnknownCoefficient, judge.Written(piece), known.CoefficientList);
        } else if (piece.Kind == PieceKind::Unknown ||
                   (piece.Kind == PieceKind::Value && &piece != value)) {
            if (&piece < value)
                Refuse(wording.UnexpectedBefore, judge.Written(piece));
            Refuse(wording.Unexpected, Excerpt(text.substr(piece.Start)));
        }
    }
    return pasted;
}

} // namespace bandix
