// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/palette.h"

#include "app/mainwindowstate.h"

#include <gtest/gtest.h>

#include <set>

namespace quorlyn {
namespace {

// Checks the palette table and the two conversions built on it: from a number typed in a box to a
// stored color, and from a stored color back to its number. The first test compares each entry
// with a written-out table, where a row's position is the color's number, and sends each color
// back through paletteTextOf. The other two tests try the edges: number texts that are not exact
// must yield the fallback, and stored values that match no entry must show as empty text.
constexpr std::int32_t B = 0x00000000; // black caption
constexpr std::int32_t W = 0x00FFFFFF; // white caption

TEST(Palette, HoldsTheFortyNineColorsWithTheirStoredDecimals) {
    struct Entry {
        // Unsigned because 0x8000000F does not fit a signed 32-bit integer, and the braces would
        // reject the narrowing. The stored text is the signed reading of the same bits: 2147483663
        // - 4294967296 = -2147483633.
        std::uint32_t color;
        const char* stored; // as a list file holds it
        std::int32_t caption;
    };
    // With the size given, a row too many does not compile.
    const Entry table[kPaletteSize] = {
        {0x8000000F, "-2147483633", syscolor::ButtonText},
        {0x00FFFFFF, "16777215", B},
        {0x00E0E0E0, "14737632", B},
        {0x00C0C0C0, "12632256", B},
        {0x00808080, "8421504", W},
        {0x00404040, "4210752", W},
        {0x00000000, "0", W},
        {0x00C0C0FF, "12632319", B},
        {0x008080FF, "8421631", B},
        {0x000000FF, "255", B},
        {0x000000C0, "192", W},
        {0x00000080, "128", W},
        {0x00000040, "64", W},
        {0x00C0E0FF, "12640511", B},
        {0x0080C0FF, "8438015", B},
        {0x000080FF, "33023", B},
        {0x000040C0, "16576", W},
        {0x00004080, "16512", W},
        {0x00404080, "4210816", W},
        {0x00C0FFFF, "12648447", B},
        {0x0080FFFF, "8454143", B},
        {0x0000FFFF, "65535", B},
        {0x0000C0C0, "49344", W},
        {0x00008080, "32896", W},
        {0x00004040, "16448", W},
        {0x00C0FFC0, "12648384", B},
        {0x0080FF80, "8454016", B},
        {0x0000FF00, "65280", B},
        {0x0000C000, "49152", W},
        {0x00008000, "32768", W},
        {0x00004000, "16384", W},
        {0x00FFFFC0, "16777152", B},
        {0x00FFFF80, "16777088", B},
        {0x00FFFF00, "16776960", B},
        {0x00C0C000, "12632064", W},
        {0x00808000, "8421376", W},
        {0x00404000, "4210688", W},
        {0x00FFC0C0, "16761024", B},
        {0x00FF8080, "16744576", B},
        {0x00FF0000, "16711680", B},
        {0x00C00000, "12582912", W},
        {0x00800000, "8388608", W},
        {0x00400000, "4194304", W},
        {0x00FFC0FF, "16761087", B},
        {0x00FF80FF, "16744703", B},
        {0x00FF00FF, "16711935", B},
        {0x00C000C0, "12583104", W},
        {0x00800080, "8388736", W},
        {0x00400040, "4194368", W},
    };
    // Two equal colors would leave paletteTextOf with two possible numbers for one value, so the
    // colors are collected here to count them.
    std::set<std::int32_t> distinct;
    for (int n = 0; n < kPaletteSize; ++n) {
        const PaletteColor& p = ColorPalette[n];
        EXPECT_EQ(static_cast<std::uint32_t>(p.color), table[n].color) << n;
        EXPECT_EQ(encodeValueItem(StoredValue::whole(p.color)), table[n].stored) << n;
        EXPECT_EQ(p.caption, table[n].caption) << n;
        distinct.insert(p.color);
        // A color stored from the palette shows its own number again.
        EXPECT_EQ(paletteTextOf(StoredValue::whole(p.color)), std::to_string(n));
    }
    // The literal 49 also pins kPaletteSize, which the loop alone would follow to any smaller or
    // larger value.
    EXPECT_EQ(distinct.size(), 49u);
    // It serves only as the caption color of entry 0. A stored ButtonText therefore has no number
    // to show.
    EXPECT_EQ(distinct.count(syscolor::ButtonText), 0u) << "button text is not in the palette";
}

TEST(Palette, ABoxSelectsOnlyByTheExactNumberText) {
    // A text value, which equals none of the palette's whole numbers, so a returned fallback
    // cannot be mistaken for a selected color.
    const StoredValue fallback = StoredValue::ofText("from the file");
    struct Case {
        const char* text;
        // Optional because 0 is a real color, that of entry 6, and could not double as a mark for
        // no selection.
        std::optional<std::int32_t> selects; // nothing: the fallback
    };
    // 48 is the last number and 49 is one past it. Most of the later texts would pass a lenient
    // number conversion: "06" would give 6 and "1e1" would give 10.
    const Case cases[] = {
        {"0", syscolor::ButtonFace},
        {"6", 0x000000},
        {"9", 0x0000FF},
        {"48", 0x400040},
        {"49", {}},
        {"06", {}},
        {" 6", {}},
        {"6 ", {}},
        {"+6", {}},
        {"-0", {}},
        {"6.0", {}},
        {"", {}},
        {"1e1", {}},
        {"-1", {}},
    };
    for (const Case& c : cases) {
        const StoredValue got = colorFromPaletteText(c.text, fallback);
        if (c.selects)
            EXPECT_EQ(got, StoredValue::whole(*c.selects)) << '"' << c.text << '"';
        else
            EXPECT_EQ(got, fallback) << '"' << c.text << '"';
    }
}

TEST(Palette, AStoredColorShowsAsItsNumberOrAsNothing) {
    struct Case {
        StoredValue stored;
        const char* text;
    };
    // Matching goes by numeric value: the real 16777215 equals 0x00FFFFFF, entry 1. 255.5 must not
    // be cut down to 255, which would show as 9.
    const Case cases[] = {
        {StoredValue::empty(), "6"}, // an empty color counts as 0, black
        {StoredValue::whole(syscolor::ButtonFace), "0"},
        {StoredValue::whole(syscolor::ButtonText), ""},
        {StoredValue::real(16777215), "1"}, // a number read back from a file
        {StoredValue::real(255.5), ""},
        {StoredValue::whole(0x123456), ""},
        {StoredValue::ofText("0"), ""}, // a text never matches, even one that spells a number
        {StoredValue::ofText(""), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paletteTextOf(c.stored), c.text) << c.text;
}

} // namespace
} // namespace quorlyn
