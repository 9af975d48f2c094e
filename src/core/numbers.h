// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number forms of the list files. Always "." as the decimal point, whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorlyn {

// Rounded to 7 significant digits, no trailing zeros, no trailing point: 854.379f -> "854.379".
std::string formatSingle(float value);
// Up to 15 significant digits, written the same way.
std::string formatDouble(double value);
// Plain decimal digits with a leading "-" when negative.
std::string formatWhole(std::int32_t value);

// Reads a decimal number: blanks (spaces, tabs) around it, an optional sign, digits with an
// optional decimal point, an optional exponent. Anything else, the empty text included, is
// not a number; neither is a value too large for a double.
std::optional<double> parseNumber(std::string_view text);
// The same forms, but a number too large for a double (such as 1e999) is still a number: it
// comes back as the largest double of its sign. For texts that are forced into limits.
std::optional<double> parseSaturatedNumber(std::string_view text);

} // namespace quorlyn
