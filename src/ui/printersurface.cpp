// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printersurface.h"

#include "ui/colors.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace quorlyn::ui {

PrinterSurface::PrinterSurface(QPrinter& printer) : PrinterSurface(printer, QApplication::font()) {}

PrinterSurface::PrinterSurface(QPrinter& printer, const QFont& font)
    : printer_(printer), font_(font, &printer) {}

PrinterSurface::~PrinterSurface() {
    // A document that was never ended is not handed to the printer half done.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

double PrinterSurface::columnWidth() const {
    const double w = QFontMetricsF(font_, &printer_).averageCharWidth();
    return w > 0 ? w : 1.0;
}

double PrinterSurface::lineHeight() const {
    const double h = QFontMetricsF(font_, &printer_).lineSpacing();
    return h > 0 ? h : 1.0;
}

int PrinterSurface::linesPerPage() const {
    const QRect area = printer_.pageLayout().paintRectPixels(printer_.resolution());
    return std::max(1, static_cast<int>(std::floor(area.height() / lineHeight())));
}

double PrinterSurface::widthOf(std::string_view text) const {
    const QString t = qs(text);
    return QFontMetricsF(font_, &printer_).horizontalAdvance(t) / columnWidth();
}

void PrinterSurface::fail(const char* why) {
    if (!failed_) failure_ = why;
    failed_ = true;
    // A document the printer failed in is dropped, not handed over with pages missing.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

bool PrinterSurface::begin() {
    if (started_) return !failed_;
    started_ = true;
    pages_ = 0;
    failure_.clear();
    if (!painter_.begin(&printer_)) {
        fail("the printer could not start the document");
        return false;
    }
    painter_.setFont(font_);
    pages_ = 1;
    pageTopLine_ = line();
    pageHasOutput_ = false;
    return true;
}

void PrinterSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    if (!begin()) return;
    // The whole line must lie inside the printable area, else it starts the next page.
    if (line - pageTopLine_ >= linesPerPage()) {
        if (!printer_.newPage()) {
            fail("the printer could not start a new page");
            return;
        }
        ++pages_;
        pageTopLine_ = line;
        pageHasOutput_ = false;
    }
    const QFontMetricsF fm(font_, &printer_);
    const double y = (line - pageTopLine_) * lineHeight() + fm.ascent();
    painter_.setPen(toQColor(color));
    painter_.drawText(QPointF((column - 1.0) * columnWidth(), y), qs(text));
    pageHasOutput_ = true;
}

void PrinterSurface::erase() {
    // Paper cannot be wiped: what comes after a clear starts on a fresh page.
    if (painter_.isActive() && pageHasOutput_) {
        if (!printer_.newPage())
            fail("the printer could not start a new page");
        else
            ++pages_;
    }
    pageTopLine_ = 0;
    pageHasOutput_ = false;
}

bool PrinterSurface::endDocument() {
    bool ok = !failed_;
    if (painter_.isActive()) {
        if (!painter_.end()) {
            ok = false;
            fail("the printer could not finish the document");
        }
    }
    if (printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
        ok = false;
        fail("the printer reported an error");
    }
    if (ok && started_ && handOver_) {
        failure_ = handOver_();
        ok = failure_.empty();
    }
    // The next output starts a new document.
    started_ = false;
    failed_ = false;
    return ok;
}

} // namespace quorlyn::ui
