// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printersurface.h"

#include "ui/application.h"
#include "ui/colors.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace quorlyn::ui {
namespace {

// Paper is set without ligatures: a glyph that stands for two letters (ff, fi, fl) keeps no
// text on its way through the system's print path, so a PDF printed from the listing could not
// be searched for the words that hold one, although the paper shows them.
QFont withoutLigatures(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace

// Paper gets the designed font, whatever the windows' scale.
PrinterSurface::PrinterSurface(QPrinter& printer) : PrinterSurface(printer, programFont()) {}

PrinterSurface::PrinterSurface(QPrinter& printer, const QFont& font)
    : printer_(printer), font_(withoutLigatures(font), &printer), page_(measurePage()) {}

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
    if (!measured_ || text != *measured_) {
        measuredWidth_ =
            QFontMetricsF(font_, &printer_).horizontalAdvance(qs(text)) / page_.columnWidth;
        measured_ = text;
    }
    return measuredWidth_;
}

PrinterSurface::Page PrinterSurface::measurePage() const {
    const QPageLayout layout = printer_.pageLayout();
    const int res = printer_.resolution();
    Page p;
    p.columnWidth = columnWidth();
    p.lineHeight = lineHeight();
    p.ascent = QFontMetricsF(font_, &printer_).ascent();
    p.linesPerPage = linesPerPage();
    p.printableWidth = std::max(1, layout.paintRectPixels(res).width());
    // Drawing starts at the printable area's left edge; the paper goes on to its own.
    p.toPaperEdge = layout.fullRectPixels(res).right() + 1 - layout.paintRectPixels(res).left();
    return p;
}

bool PrinterSurface::shows(int, double column) const {
    return (column - 1.0) * page_.columnWidth < page_.toPaperEdge;
}

void PrinterSurface::fail(const char* why) {
    // The reason as the user reads it, in the user's language.
    if (!failed_)
        failure_ = QCoreApplication::translate("quorlyn::ui::PrinterSurface", why).toStdString();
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
        fail(QT_TRANSLATE_NOOP("quorlyn::ui::PrinterSurface",
                               "the printer could not start the document"));
        return false;
    }
    painter_.setFont(font_);
    page_ = measurePage();
    measured_.reset(); // in the measures of this page
    pages_ = 1;
    pageTopLine_ = line();
    pageHasOutput_ = false;
    return true;
}

void PrinterSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    if (!begin()) return;
    // The whole line must lie inside the printable area, else it starts the next page.
    if (line - pageTopLine_ >= page_.linesPerPage) {
        if (!printer_.newPage()) {
            fail(QT_TRANSLATE_NOOP("quorlyn::ui::PrinterSurface",
                                   "the printer could not start a new page"));
            return;
        }
        ++pages_;
        pageTopLine_ = line;
        pageHasOutput_ = false;
    }
    pageHasOutput_ = true;
    // Past the paper's right edge: the page is broken as for any text, but nothing is drawn.
    if (!shows(line, column)) return;
    const double y = (line - pageTopLine_) * page_.lineHeight + page_.ascent;
    painter_.setPen(readableColor(color, Qt::white)); // on paper
    painter_.drawText(QPointF((column - 1.0) * page_.columnWidth, y), qs(text));
}

void PrinterSurface::erase() {
    // Paper cannot be wiped: what comes after a clear starts on a fresh page.
    if (painter_.isActive() && pageHasOutput_) {
        if (!printer_.newPage())
            fail(QT_TRANSLATE_NOOP("quorlyn::ui::PrinterSurface",
                                   "the printer could not start a new page"));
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
            fail(QT_TRANSLATE_NOOP("quorlyn::ui::PrinterSurface",
                                   "the printer could not finish the document"));
        }
    }
    if (printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
        ok = false;
        fail(QT_TRANSLATE_NOOP("quorlyn::ui::PrinterSurface", "the printer reported an error"));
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
