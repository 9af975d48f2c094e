// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 49 colors the Colors dialog picks from, numbered 0 to 48, and the two conversions
// between a stored color and the palette number a box shows.
#include "core/storedvalue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorlyn {

struct PaletteColor {
    std::int32_t color;   // 0x00BBGGRR, or a system color with the top bit set
    std::int32_t caption; // the color its swatch writes its number in
};

constexpr int kPaletteSize = 49;

// Number 0 is the system button face; 1 to 48 are eight families of six, light to dark:
// grays, reds, oranges and browns, yellows, greens, cyans, blues, magentas.
extern const std::array<PaletteColor, kPaletteSize> ColorPalette;

// The text a box shows for a stored color: its palette number ("0" to "48") when the color
// equals an entry as a number, otherwise "". An empty value counts as 0 (number 6, black);
// a text never matches.
std::string paletteTextOf(const StoredValue& stored);

// The color a box text selects: entry n when the text is exactly one of "0" .. "48" (no sign,
// blanks or leading zeros), otherwise the fallback, unchanged.
StoredValue colorFromPaletteText(std::string_view text, const StoredValue& fallback);

} // namespace quorlyn
