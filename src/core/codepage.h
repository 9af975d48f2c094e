// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List files keep their texts one byte a character in code page 1252; the program works in UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Eight bytes at a time in a plain word, so that the scan costs the same at any
    // optimisation level: a byte of 0x80 or more sets its top bit, and a byte equal to one of
    // the three characters is a zero byte of the word XORed with that character repeated.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t tops = 0x8080808080808080u;
    const auto zeroByte = [](std::uint64_t w) { return (w - ones) & ~w & tops; };
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if ((w & tops) | zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * '\r')) |
            zeroByte(w ^ (ones * '\n')))
            return false;
    }
    for (; left > 0; ++p, --left) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80 || c == '"' || c == '\r' || c == '\n') return false;
    }
    return true;
}

} // namespace quorlyn
