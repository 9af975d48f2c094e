// SPDX-License-Identifier: GPL-3.0-or-later
// Accents on capitals and descenders show whole in every control of every window: a text is
// put into each control, and its ink as the window draws it is measured against the same
// text drawn with nothing in the way.
#include "everywindow.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace quorlyn::ui {
namespace {

// Rows and columns that hold ink: pixels unlike the background.
struct Ink {
    int rows = 0;
    int columns = 0;
};
bool unlike(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           24;
}
// The ink of `with` where it differs from `without` (the control without its text).
Ink inkBetween(const QImage& with, const QImage& without) {
    int top = with.height(), bottom = -1, left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (unlike(with.pixel(x, y), without.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return bottom < 0 ? Ink{} : Ink{bottom - top + 1, right - left + 1};
}
// The ink of `text` in `font`, drawn black on white with room all round.
Ink freeInk(const QString& text, const QFont& font) {
    const QFontMetrics fm(font);
    QImage img(fm.horizontalAdvance(text) + 40, fm.height() * 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    QImage blank = img.copy();
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(20, fm.height() * 1.5), text);
    }
    return inkBetween(img, blank);
}

// Sets the text a control shows; false for a control that shows none of its own.
bool showText(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull()) return false;
        l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (qobject_cast<QComboBox*>(e->parentWidget())) return false; // the box's own
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->isEditable()) return false;
        c->setEditText(text);
        c->lineEdit()->setCursorPosition(0);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else {
        return false;
    }
    return true;
}

TEST(GlyphRoom, AccentsAndDescendersShowWholeInEveryControl) {
    quorlyn::testing::EveryWindow all;
    // Each reaches from an accent above a capital to a descender, narrow enough for the
    // narrowest box.
    const QString texts[] = {QStringLiteral("Éj"), QStringLiteral("Åg"), QStringLiteral("Çy"),
                             QStringLiteral("Ép")};
    all.forEach([&](QWidget* window, const std::string& name) {
        if (QWidget* f = window->focusWidget()) f->clearFocus(); // no caret in the ink
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window || w->objectName().isEmpty() ||
                !showText(w, QString()))
                continue;
            const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
            QApplication::processEvents();
            const QImage without = window->grab(area).toImage();
            for (const QString& text : texts) {
                showText(w, text);
                QApplication::processEvents();
                const Ink shown = inkBetween(window->grab(area).toImage(), without);
                const Ink free = freeInk(text, w->font());
                EXPECT_GE(shown.rows, free.rows)
                    << name << ": " << w->objectName().toStdString() << " shows "
                    << text.toStdString() << " in " << shown.rows
                    << " rows of ink, drawn freely it has " << free.rows;
                EXPECT_GE(shown.columns, free.columns - 1)
                    << name << ": " << w->objectName().toStdString() << " shows "
                    << text.toStdString() << " in " << shown.columns
                    << " columns of ink, drawn freely it has " << free.columns;
            }
            showText(w, QString());
        }
    });
}

} // namespace
} // namespace quorlyn::ui
