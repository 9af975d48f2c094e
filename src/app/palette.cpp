// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/palette.h"

#include "app/mainwindowstate.h"

namespace quorlyn {
namespace {

// Keeps a fixed color table and converts both ways between a stored color and its table index
// written as text. An entry's number is simply its position, so reordering the table changes which
// color a given number selects. A color outside the table becomes an empty text, and an empty text
// gives back the caller's fallback, so an unlisted color can survive the round trip.
constexpr std::int32_t kBlack = 0x00000000;
constexpr std::int32_t kCaptionWhite = 0x00FFFFFF;

} // namespace

// Blue is the high byte and red the low one, so 0x000000FF is pure red and 0x00FF0000 pure blue.
const std::array<PaletteColor, kPaletteSize> ColorPalette = {{
    {syscolor::ButtonFace, syscolor::ButtonText},
    // grays
    {0x00FFFFFF, kBlack},
    {0x00E0E0E0, kBlack},
    {0x00C0C0C0, kBlack},
    {0x00808080, kCaptionWhite},
    {0x00404040, kCaptionWhite},
    {0x00000000, kCaptionWhite},
    // reds
    {0x00C0C0FF, kBlack},
    {0x008080FF, kBlack},
    {0x000000FF, kBlack},
    {0x000000C0, kCaptionWhite},
    {0x00000080, kCaptionWhite},
    {0x00000040, kCaptionWhite},
    // oranges and browns
    {0x00C0E0FF, kBlack},
    {0x0080C0FF, kBlack},
    {0x000080FF, kBlack},
    {0x000040C0, kCaptionWhite},
    {0x00004080, kCaptionWhite},
    {0x00404080, kCaptionWhite},
    // yellows
    {0x00C0FFFF, kBlack},
    {0x0080FFFF, kBlack},
    {0x0000FFFF, kBlack},
    {0x0000C0C0, kCaptionWhite},
    {0x00008080, kCaptionWhite},
    {0x00004040, kCaptionWhite},
    // greens
    {0x00C0FFC0, kBlack},
    {0x0080FF80, kBlack},
    {0x0000FF00, kBlack},
    {0x0000C000, kCaptionWhite},
    {0x00008000, kCaptionWhite},
    {0x00004000, kCaptionWhite},
    // cyans
    {0x00FFFFC0, kBlack},
    {0x00FFFF80, kBlack},
    {0x00FFFF00, kBlack},
    {0x00C0C000, kCaptionWhite},
    {0x00808000, kCaptionWhite},
    {0x00404000, kCaptionWhite},
    // blues
    {0x00FFC0C0, kBlack},
    {0x00FF8080, kBlack},
    {0x00FF0000, kBlack},
    {0x00C00000, kCaptionWhite},
    {0x00800000, kCaptionWhite},
    {0x00400000, kCaptionWhite},
    // magentas
    {0x00FFC0FF, kBlack},
    {0x00FF80FF, kBlack},
    {0x00FF00FF, kBlack},
    {0x00C000C0, kCaptionWhite},
    {0x00800080, kCaptionWhite},
    {0x00400040, kCaptionWhite},
}};

std::string paletteTextOf(const StoredValue& stored) {
    if (stored.isText()) return "";
    // Nothing is rounded: a stored 255 equals entry 9 (0x000000FF) and gives "9", while 255.5
    // equals no entry and gives "".
    const double value = stored.isEmpty() ? 0.0 : stored.number;
    // Every number is compared; the last match would win, though the entries are distinct.
    int found = -1;
    for (int n = 0; n < kPaletteSize; ++n)
        if (value == static_cast<double>(ColorPalette[n].color)) found = n;
    return found < 0 ? "" : std::to_string(found);
}

StoredValue colorFromPaletteText(std::string_view text, const StoredValue& fallback) {
    // Each index is turned into text rather than the text parsed, so "09" or an overlong digit
    // string needs no error path: it equals no index and ends at the fallback.
    for (int n = 0; n < kPaletteSize; ++n)
        if (text == std::to_string(n)) return StoredValue::whole(ColorPalette[n].color);
    return fallback;
}

} // namespace quorlyn
