#include "ui/widgetsurface.h"

#include "ui/colors.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace quorlyn::ui {

WidgetSurface::WidgetSurface(QWidget* parent) : QWidget(parent) {}

double WidgetSurface::columnWidth() const { return QFontMetricsF(font()).averageCharWidth(); }

int WidgetSurface::lineHeight() const { return QFontMetrics(font()).height(); }

double WidgetSurface::widthOf(std::string_view text) const {
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(font()).horizontalAdvance(t) / columnWidth();
}

void WidgetSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    runs_.push_back({line, column, color, std::string(text)});
    update();
}

void WidgetSurface::erase() {
    runs_.clear();
    update();
}

void WidgetSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics fm(font());
    const double cw = columnWidth();
    for (const TextRun& r : runs_) {
        const int y = r.line * fm.height() + fm.ascent();
        if (y - fm.ascent() > height()) continue; // below the bottom: not shown
        p.setPen(toQColor(r.color));
        p.drawText(QPointF((r.column - 1.0) * cw, y), QString::fromStdString(r.text));
    }
}

void WidgetSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace quorlyn::ui
