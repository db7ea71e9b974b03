// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Placeholders "%1" … "%9", as the message tables write them.
#include "TextPattern.h"

namespace bandix {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only a digit naming an existing value counts. With two values, "%3" is copied as
        // written, as are "%0" and a "%" at the end.
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
                                 static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
        if (!placeholder) {
            text += pattern[i];
            continue;
        }
        // The ++i skips the digit. Values go only into text and pattern is never rescanned, so a
        // value holding "%1" stays as written.
        text += values.begin()[pattern[i + 1] - '1'];
        ++i;
    }
    return text;
}

} // namespace bandix
