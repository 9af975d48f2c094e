// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List files keep their texts one byte a character in code page 1252; the program works in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorlyn {

// Every byte maps to one character and back; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters the code page cannot carry become '?'; malformed UTF-8 does too.
std::string utf8ToCp1252(std::string_view text);

// Whether a character can be stored in a list file at all: it exists in the code page,
// and it is neither a double quote nor a line break (the record form cannot carry those).
bool isCarriable(char32_t c);

// The text with every character that a list file cannot carry replaced: a double quote by an
// apostrophe, CR and LF by a space, anything outside the code page by '?'. Texts that are
// carriable come back unchanged.
std::string carriableText(std::string_view utf8);

// A text pasted into a box: each line break (CR, LF or CR LF) becomes one space and a double
// quote an apostrophe, as above; characters outside the code page stay as they are, for the box
// to refuse.
std::string pastedText(std::string_view utf8);

// Whether a text is plain: ASCII with no double quote and no line break. A plain text is the
// same in UTF-8, in the code page and inside a quoted item, so the list codec copies it as it
// is; nearly every text of a list is plain.
inline bool isPlainText(std::string_view text) {
    // Counts the bytes that keep a text from being plain, with no early way out: a loop an
    // optimising compiler runs many bytes at a time.
    std::size_t special = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        special += (c >= 0x80) + (c == '"') + (c == '\r') + (c == '\n');
    }
    return special == 0;
}

} // namespace quorlyn
