// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Byte-wise reading of UTF-8: every character outside ASCII is compared as its byte sequence.
#include "TextScanner.h"

#include <algorithm>
#include <array>

namespace bandix {

namespace {

constexpr std::array<std::string_view, 9> Blanks = {
    " ",
    "\t",
    "\r",
    "\n",
    "\v",
    "\f",
    "\xC2\xA0",     // no-break space
    "\xE2\x80\xAF", // narrow no-break space
    "\xE2\x80\x89", // thin space
};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool TextScanner::AtWordEnd() const
{
    return AtEnd() || !IsLetter(m_text[m_pos]);
}

bool TextScanner::AtDigit() const
{
    return !AtEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9';
}

void TextScanner::SkipBlanks()
{
    // Every blank starts with a control character, the space or a byte beyond ASCII, so most
    // characters are told from them at once.
    while (!AtEnd() && (m_text[m_pos] <= ' ' || static_cast<unsigned char>(m_text[m_pos]) >= 0x80))
        if (!TakeAny(Blanks))
            return;
}

bool TextScanner::TakeAny(std::span<const std::string_view> literals)
{
    return std::ranges::any_of(literals,
                               [this](std::string_view literal) { return Take(literal); });
}

bool TextScanner::TakeAnyWord(std::span<const std::string_view> words)
{
    return std::ranges::any_of(words, [this](std::string_view word) { return TakeWord(word); });
}

bool TextScanner::TakeCaseless(std::string_view literal)
{
    const std::string_view rest = Rest();
    if (rest.size() < literal.size())
        return false;
    for (std::size_t i = 0; i < literal.size(); ++i)
        if (Lower(rest[i]) != Lower(literal[i]))
            return false;
    m_pos += literal.size();
    return true;
}

bool TextScanner::TakeWord(std::string_view word)
{
    const std::size_t start = m_pos;
    if (TakeCaseless(word) && AtWordEnd())
        return true;
    m_pos = start;
    return false;
}

std::string_view TextScanner::TakeDigits()
{
    const std::size_t start = m_pos;
    while (AtDigit())
        ++m_pos;
    return Since(start);
}

void TextScanner::SkipByte()
{
    if (!AtEnd())
        ++m_pos;
}

} // namespace bandix
