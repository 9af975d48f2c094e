// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgetsurface.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/qtext.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quorlyn::ui {

WidgetSurface::WidgetSurface(QWidget* parent) : QWidget(parent) {
    measureFont();
    // Reached by the tab key alone: a click on the surface leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void WidgetSurface::measureFont() {
    const double w = QFontMetricsF(font()).averageCharWidth();
    // A font that reports nothing still gives columns one pixel wide.
    columnWidth_ = w > 0 ? w : 1.0;
    lineHeight_ = QFontMetrics(font()).height();
    ++revision_;
}

void WidgetSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) measureFont();
    QWidget::changeEvent(event);
}

namespace {

// The first n characters of a UTF-8 text (all of it when it has fewer).
std::string_view firstCharacters(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n-- == 0) break;
    return text.substr(0, i);
}

} // namespace

std::string_view WidgetSurface::shownPart(std::string_view text) const {
    const QFontMetricsF fm(font());
    const double room = width();
    // A few characters past the edge, so that the glyphs at the edge are shaped as in the
    // whole text.
    constexpr std::size_t kPastTheEdge = 16;
    for (auto n = static_cast<std::size_t>(room / columnWidth_) * 2 + kPastTheEdge;; n *= 2) {
        const std::string_view part = firstCharacters(text, n + kPastTheEdge);
        if (part.size() == text.size()) return text;
        if (fm.horizontalAdvance(qs(firstCharacters(part, n))) > room) return part;
    }
}

double WidgetSurface::widthOf(std::string_view text) const {
    // Past the right edge nothing more shows on the line: the rest moves the position on by
    // its length, without a look at it.
    const std::string_view part = shownPart(text);
    return QFontMetricsF(font()).horizontalAdvance(qs(part)) / columnWidth_ +
           static_cast<double>(text.size() - part.size());
}

bool WidgetSurface::shows(int line, double column) const {
    return line * lineHeight_ < height() && (column - 1.0) * columnWidth_ < width();
}

void WidgetSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    const bool belowTheBottom =
        line >= 0 && (column - 1.0) * columnWidth_ < width() && readWhole_ && screenReaderListens();
    if (!shows(line, column) && !belowTheBottom) return;
    runs_.push_back({line, column, color, std::string(text)});
    update();
    textChanged();
}

void WidgetSurface::erase() {
    runs_.clear();
    update();
    textChanged();
}

void WidgetSurface::textChanged() {
    ++revision_;
    caret_ = 0;
    // Told only while a screen reader listens: laying the text out for it costs as much as
    // drawing it, and a reader that starts later reads the text as it stands.
    if (announcing_ || !screenReaderListens()) return;
    announcing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcing_ = false;
            announceSurfaceText(*this);
        },
        Qt::QueuedConnection);
}

void WidgetSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const int ascent = QFontMetrics(font()).ascent();
    const QColor back = palette().color(backgroundRole());
    for (const TextRun& r : runs_) {
        // Below the bottom or past the right edge: not shown. The painter cuts off the rest.
        if (!shows(r.line, r.column)) continue;
        p.setPen(readableColor(r.color, back));
        p.drawText(QPointF((r.column - 1.0) * columnWidth_, r.line * lineHeight_ + ascent),
                   qs(shownPart(r.text)));
    }
}

void WidgetSurface::keyPressEvent(QKeyEvent* event) {
    if (moveSurfaceCaret(*this, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WidgetSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Taken here: the window under the surface must not handle the same click again.
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace quorlyn::ui
