#pragma once
// The white space at the ends of a UTF-8 text.

#include <string_view>

// Whether code point c is white space: the controls 9 to 13 and 0x85, and every
// space, line and paragraph separator (the characters QChar::isSpace accepts).
bool EstBlanc(char32_t c);

// The text without the white space at its two ends, as QString::trimmed gives it.
// A byte that begins no valid character ends the trimming there.
std::string_view SansBlancs(std::string_view texte);
