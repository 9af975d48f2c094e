// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/glyphroom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace quorlyn::ui {
namespace {

// The rows of ink the tallest accented capitals and the lowest descenders of the Latin
// alphabets reach, from the baseline (top negative, as the font's rows above it count).
struct InkRows {
    int top;
    int bottom;
};
InkRows inkRows(const QFontMetrics& fm) {
    static const QString probe = QStringLiteral(u"ÂÊÎÔÛÁÉÍÓÚÀÈÅÄÖÜÑÇŞĘĄŢgjpqyÿ");
    const QRect r = fm.tightBoundingRect(probe);
    return {std::min(r.top(), -fm.ascent()), std::max(r.bottom(), fm.descent() - 1)};
}

void fitLabel(QLabel* l) {
    if (!(l->alignment() & Qt::AlignTop)) return;
    const QFontMetrics fm(l->font());
    const int above = -inkRows(fm).top - fm.ascent();
    const QMargins m = l->contentsMargins();
    if (m.top() != above) l->setContentsMargins(m.left(), above, m.right(), m.bottom());
}

void fitBox(QLineEdit* e) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QFontMetrics fm(e->font());
    const InkRows ink = inkRows(fm);
    // Where the box puts its line (centred in what its margins leave, as it does) and whether
    // the ink of that line lies within them.
    const auto fits = [&](int up, int down) {
        const int top = inside.top() - up;
        const int height = inside.height() + up + down;
        const int line = top + (height - fm.height() + 1) / 2;
        return line + fm.ascent() + ink.top >= top &&
               line + fm.ascent() + ink.bottom <= top + height - 1;
    };
    // The least widening that holds the ink, shared out evenly (an odd pixel tried on either
    // side); no more than the box is high.
    int up = 0;
    int down = 0;
    for (int more = 1; more <= e->height() && !fits(up, down); ++more) {
        const int half = more / 2;
        if (fits(more - half, half)) {
            up = more - half;
            down = half;
        } else if (fits(half, more - half)) {
            up = half;
            down = more - half;
        }
    }
    const QMargins m = e->textMargins();
    if (m.top() != -up || m.bottom() != -down) e->setTextMargins(m.left(), -up, m.right(), -down);
}

class Keeper : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Resize:
        case QEvent::Polish:
            if (auto* l = qobject_cast<QLabel*>(watched))
                fitLabel(l);
            else if (auto* e = qobject_cast<QLineEdit*>(watched))
                fitBox(e);
            break;
        default:
            break;
        }
        return false;
    }
};

Keeper* keeper() {
    static Keeper* k = new Keeper;
    return k;
}

} // namespace

QRect withGlyphRoom(const QRect& area, const QFont& font) {
    const QFontMetrics fm(font);
    const InkRows ink = inkRows(fm);
    const int line = area.top() + (area.height() - fm.height()) / 2;
    const int over = std::max({0, area.top() - (line + fm.ascent() + ink.top),
                               line + fm.ascent() + ink.bottom - area.bottom()});
    return area.adjusted(0, -over, 0, over);
}

void keepGlyphRoom(QLabel* label) {
    label->installEventFilter(keeper());
    fitLabel(label);
}

void keepGlyphRoom(QLineEdit* box) {
    box->installEventFilter(keeper());
    fitBox(box);
}

} // namespace quorlyn::ui
