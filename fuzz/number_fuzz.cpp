// SPDX-License-Identifier: GPL-3.0-or-later
// The number forms: what parseNumber takes from a typed or stored text (the Layout dialog's
// boxes, the width and color items of a list), and what the writers make of it. Whatever the
// writers write, the reader reads back as the same number; applying a text never runs into
// undefined behaviour, however large or odd the number it spells.
#include "check.h"

#include "app/layoutdialog.h"
#include "core/listfile.h"
#include "core/numbers.h"
#include "core/storedvalue.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

using namespace quorlyn;

namespace {

// A list whose first layout record holds TEXT, bare, as its label width.
std::string listWithLabelWidth(const std::string& text) {
    static const std::string names = [] {
        std::string bytes;
        for (int n = 0; n < kSlotCount * (1 + kAliasCount + kFieldCount); ++n)
            bytes += "\"\"\r\n";
        return bytes;
    }();
    std::string bytes = names + text + ",3012,\"Nickname\"\r\n";
    for (int i = 2; i <= kFieldCount; ++i)
        bytes += "854,3012,\"Field\"\r\n";
    return bytes + "0,0,0,0,0\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto n = parseNumber(text);

    // A width a list holds is read as the number its text denotes (as the C library reads
    // it), kept to 15 significant digits: never another value, never an unset one.
    if (text.find_first_of(std::string(",\"\r\n\0", 5)) == std::string::npos) {
        const LoadResult read = decodeList(listWithLabelWidth(text));
        const StoredValue& width = read.data.layout(1).labelWidth;
        if (read.complete() && width.kind == StoredValue::Kind::Number) {
            FUZZ_CHECK(n.has_value());
            const double denoted = std::strtod(text.c_str(), nullptr);
            FUZZ_CHECK(std::isfinite(width.number));
            FUZZ_CHECK(std::fabs(width.number - denoted) <=
                       std::fmax(std::fabs(denoted) * 1e-14,
                                 std::numeric_limits<double>::denorm_min()));
        }
    }
    // Where limits follow, a number too large for a double is one all the same: the largest
    // double of its sign. Every other text reads as parseNumber reads it.
    const auto saturated = parseSaturatedNumber(text);
    FUZZ_CHECK(!n || saturated == n);
    FUZZ_CHECK(n || !saturated || std::fabs(*saturated) == std::numeric_limits<double>::max());

    // The Layout dialog's OK: a box that is a number is forced into its limits and then stored
    // as the text it shows, which must apply as a width again when the list is opened.
    for (const auto& [smallest, largest] : {std::pair{kLabelSizeSmallest, kLabelSizeLargest},
                                            std::pair{kTextboxSizeSmallest, kTextboxSizeLargest}}) {
        std::string box = text;
        const bool taken = clampSizeText(box, smallest, largest);
        FUZZ_CHECK(taken == parseSaturatedNumber(text).has_value());
        if (!taken) {
            FUZZ_CHECK(box == text);
            continue;
        }
        const auto v = parseNumber(box);
        FUZZ_CHECK(v.has_value() && *v >= smallest && *v <= largest);
        FUZZ_CHECK(widthOf(StoredValue::ofText(box)).has_value());
    }

    // Applying the text as a width or a color: a value or none, never a trap.
    const StoredValue stored = StoredValue::ofText(text);
    const auto width = widthOf(stored);
    const auto color = colorOf(stored);
    FUZZ_CHECK(width.has_value() <= n.has_value());
    FUZZ_CHECK(color.has_value() <= n.has_value());
    if (!n) return 0;
    FUZZ_CHECK(std::isfinite(*n));

    // Double precision: the 15 digits read back, and stay put on the next write.
    const std::string d = formatDouble(*n);
    const auto dBack = parseNumber(d);
    FUZZ_CHECK(dBack.has_value());
    FUZZ_CHECK(formatDouble(*dBack) == d);
    FUZZ_CHECK(d.find(',') == std::string::npos && d.find(' ') == std::string::npos);

    // Single precision, when the number fits a float: it reads back, and for every width a
    // window can have it stays put on the next Save. (Far beyond that, at 1e11 and up, a
    // power of ten may settle one step lower after one more write: "1e+28", "9.999999e+27".)
    if (width) {
        const std::string s = formatSingle(*width);
        const auto sBack = parseNumber(s);
        FUZZ_CHECK(sBack.has_value());
        const float w = std::fabs(*width);
        if (w == 0 || (w >= 1e-3f && w <= 1e9f))
            FUZZ_CHECK(formatSingle(static_cast<float>(*sBack)) == s);
    }
    // Whole numbers are written digit for digit.
    if (color) {
        const auto wBack = parseNumber(formatWhole(*color));
        FUZZ_CHECK(wBack.has_value() && *wBack == static_cast<double>(*color));
    }
    return 0;
}
