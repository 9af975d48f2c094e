// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shortened.h"

#include "ui/qtext.h"

#include <algorithm>

namespace quorlyn::ui {
namespace {

constexpr QChar kEllipsis(0x2026);

// Where a shortened text is cut: at most kShownTextBytes, at the start of a character.
std::size_t cutOf(std::string_view whole) {
    std::size_t cut = kShownTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

QString shownText(std::string_view whole) {
    if (whole.size() <= kShownTextBytes) return qs(whole);
    return qs(whole.substr(0, cutOf(whole))) + kEllipsis;
}

} // namespace quorlyn::ui
