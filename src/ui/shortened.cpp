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

std::string editedText(const std::string& whole, const QString& edited) {
    if (whole.size() <= kShownTextBytes) return edited.toStdString();
    const std::size_t cut = cutOf(whole);
    const QString shown = qs(std::string_view(whole).substr(0, cut)) + kEllipsis;
    // The edit replaced shown[same, shown.size() - kept) by edited[same, edited.size() - kept).
    const qsizetype most = std::min(shown.size(), edited.size());
    qsizetype same = 0;
    while (same < most && shown[same] == edited[same])
        ++same;
    qsizetype kept = 0;
    while (kept < most - same &&
           shown[shown.size() - 1 - kept] == edited[edited.size() - 1 - kept])
        ++kept;
    const qsizetype ellipsis = shown.size() - 1;
    if (same > ellipsis) // after the ellipsis: added to the end
        return whole + edited.mid(shown.size()).toStdString();
    if (kept > 0) // before it: the rest follows what the box holds before its ellipsis
        return edited.chopped(1).toStdString() + whole.substr(cut);
    return edited.toStdString(); // the ellipsis went, and the rest with it
}

} // namespace quorlyn::ui
