// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codepage.h"

#include <array>
#include <cstdint>

namespace quorlyn {
namespace {

// Unicode code points of bytes 0x80..0x9F; the undefined five keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

// The byte for a code point, or -1 when the code page has none.
int encodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one UTF-8 character at text[i] and advances i; malformed input gives kInvalid.
char32_t nextChar(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    if (b < 0x80) return b;
    int extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        return kInvalid;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return kInvalid;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // ASCII stands for itself: a stretch of it is copied in one step.
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
            ++end;
        out.append(text.substr(i, end - i));
        i = end;
        if (i == text.size()) break;
        const int b = encodeChar(nextChar(text, i));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

bool isCarriable(char32_t c) {
    return c != U'"' && c != U'\r' && c != U'\n' && encodeChar(c) >= 0;
}

namespace {
// What takes the place of a character a record cannot carry: an apostrophe for a double quote,
// a space for a line break; 0 for every other character.
char standIn(char32_t c) {
    if (c == U'"') return '\'';
    if (c == U'\r' || c == U'\n') return ' ';
    return 0;
}
} // namespace

std::string carriableText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = nextChar(utf8, i);
        if (const char s = standIn(c))
            out += s;
        else if (c == kInvalid || encodeChar(c) < 0)
            out += '?';
        else
            out.append(utf8.substr(start, i - start));
    }
    return out;
}

std::string pastedText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = nextChar(utf8, i);
        if (const char s = standIn(c)) {
            out += s;
            if (c == U'\r' && i < utf8.size() && utf8[i] == '\n') ++i; // CR LF is one line break
        } else {
            out.append(utf8.substr(start, i - start));
        }
    }
    return out;
}

} // namespace quorlyn
