// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows whose texts must fit sizes fixed in twips pick their font size by measuring those texts.
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include "ui/units.h"

namespace quorlyn::ui {

// The largest size of `base`'s family, no larger than `base`, at which every text is at most
// `width` pixels wide and `lines` lines are at most `height` pixels high (lines = 0: no
// height limit). Goes down in quarter points and stops at `smallest` (at the windows' scale).
inline QFont fittingFont(QFont base, const QStringList& texts, double width, int lines = 0,
                         int height = 0, double smallest = 6.0) {
    double size = base.pointSizeF() > 0 ? base.pointSizeF() : 7.5 * windowScale();
    smallest *= windowScale();
    for (;; size -= 0.25) {
        QFont f = base;
        f.setPointSizeF(size);
        const QFontMetricsF fm(f);
        bool fits = lines <= 0 || lines * QFontMetrics(f).height() <= height;
        for (const QString& t : texts)
            if (fits && fm.horizontalAdvance(t) > width) fits = false;
        if (fits || size - 0.25 < smallest) return f;
    }
}

} // namespace quorlyn::ui
