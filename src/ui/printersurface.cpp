// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printersurface.h"

#include "ui/application.h"
#include "ui/colors.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QFontMetricsF>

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
    : printer_(printer), font_(withoutLigatures(font), &printer), metrics_(font_, &printer),
      column_(metrics_.averageCharWidth() > 0 ? metrics_.averageCharWidth() : 1.0),
      line_(metrics_.lineSpacing() > 0 ? metrics_.lineSpacing() : 1.0) {}

PrinterSurface::~PrinterSurface() {
    // A document that was never ended is not handed to the printer half done.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

PaperPage PrinterSurface::paper() const {
    const QPageLayout layout = printer_.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    return {sheet.width(),   sheet.height(),    printable.left(),
            printable.top(), printable.right(), printable.bottom()};
}

PaperFont PrinterSurface::font() const {
    const double points = 72.0 / printer_.resolution();
    return {column_ * points, line_ * points};
}

double PrinterSurface::textWidth(std::string_view text) const {
    if (!measured_ || text != *measured_) {
        measuredWidth_ = metrics_.horizontalAdvance(qs(text)) / column_;
        measured_ = text;
    }
    return measuredWidth_;
}

void PrinterSurface::fail(PrintFault::Kind why) {
    // The first reason is the one the user is told.
    if (!failed_) failure_ = {why, {}, {}};
    failed_ = true;
    // A document the printer failed in is dropped, not handed over with pages missing.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

void PrinterSurface::draw(const QPointF& at, std::int32_t color, std::string_view text) {
    painter_.setPen(readableColor(color, Qt::white)); // on paper
    painter_.drawText(at, qs(text));
}

bool PrinterSurface::print(const PrintedListing& listing) {
    failed_ = false;
    failure_ = {};
    pages_ = 0;
    if (!painter_.begin(&printer_)) {
        fail(PrintFault::Kind::NotStarted);
        return finish();
    }
    painter_.setFont(font_);
    // The frame is in points from the sheet's corner; the painter starts at the printable
    // area's corner and counts printer pixels.
    const double pixels = printer_.resolution() / 72.0;
    const QPointF printable = printer_.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QPointF origin = (QPointF(listing.frame.left, listing.frame.top) - printable) * pixels;
    const double ascent = metrics_.ascent();
    for (const std::vector<TextRun>& page : listing.pages) {
        if (pages_ > 0 && !printer_.newPage()) {
            fail(PrintFault::Kind::NoNewPage);
            return finish();
        }
        ++pages_;
        for (const TextRun& run : page)
            draw(origin + QPointF((run.column - 1.0) * column_, run.line * line_ + ascent),
                 run.color, run.text);
    }
    return finish();
}

bool PrinterSurface::finish() {
    bool ok = !failed_;
    if (painter_.isActive() && !painter_.end()) {
        ok = false;
        fail(PrintFault::Kind::NotFinished);
    }
    if (printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
        ok = false;
        fail(PrintFault::Kind::Error);
    }
    if (ok && handOver_) {
        failure_ = handOver_();
        ok = failure_.none();
    }
    return ok;
}

} // namespace quorlyn::ui
