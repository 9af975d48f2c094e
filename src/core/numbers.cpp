// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

namespace quorlyn {
namespace {

// Turns numbers into the decimal text of list files and back. The formatters differ only in the
// digit count they hand to formatGeneral. Both parsers go through readNumber, which answers in
// three ways: nothing for a text of the wrong shape, a double, or TooLarge with its sign. They
// part only on TooLarge, which parseNumber refuses and parseSaturatedNumber clamps.
template <typename T> std::string formatGeneral(T value, int digits) {
    if (value == 0) return "0"; // also turns -0 into "0"
    char buf[64];
    // The general form turns to an exponent once the digits run out: at 15 digits 1e14 gives
    // "100000000000000", 1e15 gives "1e+15".
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return std::string(buf, res.ptr);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text in one of the decimal forms whose value is too large for a double.
struct TooLarge {
    bool negative;
};

std::variant<std::monostate, double, TooLarge> readNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    // The sign comes off here because from_chars accepts no leading "+". A second sign, as in
    // "+-5", then fails for want of a digit.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Check the shape ourselves: from_chars would also take "inf", "nan" and hex forms.
    std::size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point will do, so "5." and ".5" pass, while "", "-" and "." end
    // here.
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return {};
    }
    // Anything left over, as in "12abc" or "1 2", refuses the whole text rather than yielding its
    // leading number.
    if (i != s.size()) return {};
    double value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // A negative exponent too large underflows to zero; anything else is too big to hold.
        const auto ePos = s.find_first_of("eE");
        if (ePos != std::string_view::npos && s[ePos + 1] == '-') return 0.0;
        return TooLarge{negative};
    }
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return {};
    if (!std::isfinite(value)) return TooLarge{negative};
    return negative ? -value : value;
}

} // namespace

std::string formatSingle(float value) {
    return formatGeneral(value, 7);
}
std::string formatDouble(double value) {
    std::string text = formatGeneral(value, 15);
    // 15 digits of a number next to the largest double round past it, to a text no reader
    // takes for a number: such a number is written with the digits that read back exactly.
    if (!parseNumber(text)) {
        char buf[64];
        text.assign(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    }
    return text;
}
std::string formatWhole(std::int32_t value) {
    return std::to_string(value);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto n = readNumber(text);
    if (const double* v = std::get_if<double>(&n)) return *v;
    return std::nullopt;
}

std::optional<double> parseSaturatedNumber(std::string_view text) {
    const auto n = readNumber(text);
    if (const double* v = std::get_if<double>(&n)) return *v;
    if (const TooLarge* big = std::get_if<TooLarge>(&n)) {
        const double largest = std::numeric_limits<double>::max();
        return big->negative ? -largest : largest;
    }
    return std::nullopt;
}

} // namespace quorlyn
