// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgetsurface.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/qtext.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace quorlyn::ui {

WidgetSurface::WidgetSurface(QWidget* parent) : QWidget(parent) {
    measureFont();
}

void WidgetSurface::measureFont() {
    const double w = QFontMetricsF(font()).averageCharWidth();
    // A font that reports nothing still gives columns one pixel wide.
    columnWidth_ = w > 0 ? w : 1.0;
    lineHeight_ = QFontMetrics(font()).height();
}

void WidgetSurface::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) measureFont();
    QWidget::changeEvent(event);
}

double WidgetSurface::widthOf(std::string_view text) const {
    return QFontMetricsF(font()).horizontalAdvance(qs(text)) / columnWidth_;
}

bool WidgetSurface::shows(int line, double column) const {
    return line * lineHeight_ < height() && (column - 1.0) * columnWidth_ < width();
}

void WidgetSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    if (!shows(line, column)) return;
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
    if (announcing_ || !QAccessible::isActive()) return;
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
    for (const TextRun& r : runs_) {
        // Below the bottom or past the right edge: not shown. The painter cuts off the rest.
        if (!shows(r.line, r.column)) continue;
        p.setPen(toQColor(r.color));
        p.drawText(QPointF((r.column - 1.0) * columnWidth_, r.line * lineHeight_ + ascent),
                   qs(r.text));
    }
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
