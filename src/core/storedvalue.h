// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One width or color item of a list file, as read or about to be written.
#include <cstdint>
#include <optional>
#include <string>

namespace quorlyn {

struct StoredValue {
    enum class Kind { Empty, Number, Text };
    // The form a number is written in: single precision (7 significant digits), a whole
    // 32-bit number, or double precision (15 significant digits, which is what the reader gives).
    enum class Precision { Single, Whole, Double };

    Kind kind = Kind::Empty;
    Precision precision = Precision::Double;
    double number = 0;
    std::string text; // UTF-8, for Kind::Text

    static StoredValue empty() { return {}; }
    static StoredValue single(float v) { return {Kind::Number, Precision::Single, v, {}}; }
    static StoredValue whole(std::int32_t v) {
        return {Kind::Number, Precision::Whole, double(v), {}};
    }
    static StoredValue real(double v) { return {Kind::Number, Precision::Double, v, {}}; }
    static StoredValue ofText(std::string t) {
        return {Kind::Text, Precision::Double, 0, std::move(t)};
    }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isText() const { return kind == Kind::Text; }

    bool operator==(const StoredValue&) const = default;
};

// The item as it stands in a record: bare number, quoted text (code page 1252), or nothing.
std::string encodeValueItem(const StoredValue& v);

// Applying a stored value to the main window: empty gives 0, a number itself, a text the number
// it spells. No value when a text spells no number or the number does not fit.
std::optional<float> widthOf(const StoredValue& v);
std::optional<std::int32_t> colorOf(const StoredValue& v);

} // namespace quorlyn
