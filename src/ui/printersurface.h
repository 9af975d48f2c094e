// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listing on paper: a text surface on Qt Print Support. Columns are average character
// widths of the printer font, so the columns match the preview's even though the distances
// do not. The document starts with the first output, a line that would fall below the
// printable area goes to the top of a new page, and endDocument hands the pages over: to
// the printer's output, and then to the step set by setHandOver, if any.
#include "app/listing.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorlyn::ui {

class PrinterSurface : public PrintDocument {
  public:
    // Prints on the printer (which must outlive the surface) in the program's font.
    explicit PrinterSurface(QPrinter& printer);
    PrinterSurface(QPrinter& printer, const QFont& font);
    ~PrinterSurface() override;

    bool endDocument() override;
    std::string failure() const override { return failure_; }

    // A step that takes the finished output on (the PDF file to the print spooler) and says
    // why it could not, "" when it could. It runs at the end of a document that went well.
    using HandOver = std::function<std::string()>;
    void setHandOver(HandOver handOver) { handOver_ = std::move(handOver); }

    // Width of one column and height of one line, in printer pixels.
    double columnWidth() const;
    double lineHeight() const;
    // How many lines fit on a page.
    int linesPerPage() const;
    // How many columns the printable width holds: a longer line continues on the next.
    double lineWidth() const override { return page_.printableWidth / page_.columnWidth; }
    // Pages of the document so far (of the last one, after endDocument).
    int pages() const { return pages_; }

  protected:
    double widthOf(std::string_view text) const override;
    bool shows(int line, double column) const override;
    void draw(int line, double column, std::int32_t color, std::string_view text) override;
    void erase() override;

  private:
    // The measures of the page and the font, taken when a document starts.
    struct Page {
        double columnWidth = 1.0;
        double lineHeight = 1.0;
        double ascent = 0.0;
        int linesPerPage = 1;
        double printableWidth = 1.0; // in pixels
        int toPaperEdge = 0; // from where drawing starts to the paper's right edge, in pixels
    };
    Page measurePage() const;
    bool begin();
    void fail(const char* why);

    QPrinter& printer_;
    HandOver handOver_;
    QFont font_;
    Page page_;
    QPainter painter_;
    // The listing measures a piece to see whether it fits the line and then writes it, which
    // measures it again: the second time is this width.
    mutable std::optional<std::string> measured_;
    mutable double measuredWidth_ = 0.0;
    bool started_ = false;
    bool failed_ = false;
    std::string failure_;
    int pageTopLine_ = 0; // the surface line that is the top line of the current page
    bool pageHasOutput_ = false;
    int pages_ = 0;
};

} // namespace quorlyn::ui
