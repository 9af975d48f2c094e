// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps its texts as UTF-8 in standard strings; the windows show them as QStrings.
#include <QString>

#include <string_view>

namespace quorlyn::ui {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace quorlyn::ui
