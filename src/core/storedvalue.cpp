// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storedvalue.h"

#include "core/codepage.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace quorlyn {
namespace {

// Gives a stored item its record form for writing, and a width or color for use. Both readings
// start from one number, so empty counts as 0 and a text that spells no number gives no value.
std::optional<double> numberOf(const StoredValue& v) {
    switch (v.kind) {
    case StoredValue::Kind::Empty:
        return 0.0;
    case StoredValue::Kind::Number:
        return v.number;
    case StoredValue::Kind::Text:
        return parseNumber(v.text);
    }
    return std::nullopt;
}

} // namespace

std::string encodeValueItem(const StoredValue& v) {
    switch (v.kind) {
    case StoredValue::Kind::Empty:
        return {};
    case StoredValue::Kind::Text:
        return '"' + utf8ToCp1252(carriableText(v.text)) + '"';
    case StoredValue::Kind::Number:
        switch (v.precision) {
        case StoredValue::Precision::Single:
            // Narrowing gives back exactly the float that single() widened to double.
            return formatSingle(static_cast<float>(v.number));
        case StoredValue::Precision::Whole:
            // The cast needs a number within 32 bits, which whole() ensures.
            return formatWhole(static_cast<std::int32_t>(v.number));
        case StoredValue::Precision::Double:
            return formatDouble(v.number);
        }
    }
    return {};
}

std::optional<float> widthOf(const StoredValue& v) {
    const auto n = numberOf(v);
    // Tested before the cast, since a double beyond float's range must not be narrowed: 1e39 gives
    // no value.
    if (!n || std::fabs(*n) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*n);
}

std::optional<std::int32_t> colorOf(const StoredValue& v) {
    const auto n = numberOf(v);
    if (!n) return std::nullopt;
    // A color stored with a fraction rounds half to even (2.5 is 2, 3.5 is 4), so that a list
    // written elsewhere shows the colors it was written with.
    const double r = std::nearbyint(*n);
    // The limits apply to the rounded number: 2147483647.4 becomes 2147483647 and is kept,
    // 2147483647.5 becomes 2147483648 and is refused.
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

} // namespace quorlyn
