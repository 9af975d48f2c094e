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

WidgetSurface::WidgetSurface(QWidget* parent) : QWidget(parent) {}

double WidgetSurface::columnWidth() const {
    const double w = QFontMetricsF(font()).averageCharWidth();
    return w > 0 ? w : 1.0; // a font that reports nothing still gives columns one pixel wide
}

int WidgetSurface::lineHeight() const {
    return QFontMetrics(font()).height();
}

double WidgetSurface::widthOf(std::string_view text) const {
    const QString t = qs(text);
    return QFontMetricsF(font()).horizontalAdvance(t) / columnWidth();
}

void WidgetSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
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
    const QFontMetrics fm(font());
    const double cw = columnWidth();
    for (const TextRun& r : runs_) {
        const int top = r.line * fm.height();
        const double left = (r.column - 1.0) * cw;
        // Below the bottom or past the right edge: not shown. The painter cuts off the rest.
        if (top >= height() || left >= width()) continue;
        p.setPen(toQColor(r.color));
        p.drawText(QPointF(left, top + fm.ascent()), QString::fromStdString(r.text));
    }
}

void WidgetSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace quorlyn::ui
