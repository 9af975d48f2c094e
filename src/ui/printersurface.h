// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listing on paper, on Qt Print Support. The printer gives its paper (the page layout it
// was set up with: size and printable area) and its font's measures; the application lays the
// listing out on that paper (layOutOnPaper) and this draws the pages it gives, each piece at its
// column (average character widths of the printer font) and line, and at the end hands the
// document over: to the printer's output, and then to the step set by setHandOver, if any.
#include "app/listing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <optional>
#include <string>

namespace quorlyn::ui {

class PrinterSurface : public PrintDocument {
  public:
    // Prints on the printer (which must outlive the surface) in the program's font.
    explicit PrinterSurface(QPrinter& printer);
    PrinterSurface(QPrinter& printer, const QFont& font);
    ~PrinterSurface() override;

    PaperPage paper() const override;
    PaperFont font() const override;
    double textWidth(std::string_view text) const override;
    bool print(const PrintedListing& listing) override;
    PrintFault failure() const override { return failure_; }

    // A step that takes the finished output on (the PDF file to the print spooler) and says
    // why it could not, no fault when it could. It runs at the end of a document that went well.
    using HandOver = std::function<PrintFault()>;
    void setHandOver(HandOver handOver) { handOver_ = std::move(handOver); }

    // Width of one column and height of one line, in printer pixels.
    double columnWidth() const { return column_; }
    double lineHeight() const { return line_; }
    // Pages of the last document printed.
    int pages() const { return pages_; }

  protected:
    // Draws one piece of the page at its place, in printer pixels from the printable area's
    // top-left corner (where the painter starts).
    virtual void draw(const QPointF& at, std::int32_t color, std::string_view text);

  private:
    void fail(PrintFault::Kind why);
    bool finish();

    QPrinter& printer_;
    HandOver handOver_;
    QFont font_;
    QFontMetricsF metrics_;
    double column_;
    double line_;
    QPainter painter_;
    // The listing measures a piece to see whether it fits the line and then writes it, which
    // measures it again: the second time is this width.
    mutable std::optional<std::string> measured_;
    mutable double measuredWidth_ = 0.0;
    bool failed_ = false;
    PrintFault failure_;
    int pages_ = 0;
};

} // namespace quorlyn::ui
