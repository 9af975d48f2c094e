// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed listing of a list and the steps of the Print window: which boxes are checked,
// the captions they show, the preview redraw (refreshprint) and printing.
#include "app/mainwindowstate.h"
#include "app/textsurface.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// The columns of fields 1 to 5 on the name line, and of fields 6 to 9 on the line below.
constexpr std::array<int, 5> kListingColumns = {17, 34, 51, 68, 85};

// What the check boxes of frmPrint hold. Opening the window starts from this value: the
// design captions and every box unchecked.
struct PrintWindowState {
    PrintWindowState();

    // Captions of ckbField1..ckbField9 and their states, numbered 1..9.
    std::string& caption(int k) { return captions_.at(k - 1); }
    const std::string& caption(int k) const { return captions_.at(k - 1); }
    bool& field(int k) { return fields_.at(k - 1); }
    bool field(int k) const { return fields_.at(k - 1); }
    bool alias = false; // ckbAlias

    bool operator==(const PrintWindowState&) const = default;

  private:
    std::array<std::string, kFieldCount> captions_;
    std::array<bool, kFieldCount> fields_{};
};

// How far in a continued line starts on paper, in columns: from the left edge for a line that
// begins there (column 3), from the first field column for one that begins in the field
// columns, under a name (column 19).
constexpr int kContinuedIndent = 2;

// The listing: a header with the list's path, two caption lines, then every used name slot
// in slot order with the checked fields and, when the alias box is checked, its aliases.
// On a surface whose lines have a width (paper), a line that would pass it continues on the
// next line, kContinuedIndent columns in: after a space that fits, else before the piece (a
// value, caption or alias) that does not, else inside a piece wider than the whole line.
// Nothing is left out. A window's surface shows only what fits.
void writeListing(TextSurface& surface, std::string_view path, const ListData& list,
                  const PrintWindowState& boxes);

// A sheet of the printer's paper, in points (1/72 inch) from its top-left corner: its size and
// the area the printer can print on (its edges measured from the sheet's left and top edges).
struct PaperPage {
    double width = 0.0;
    double height = 0.0;
    double printableLeft = 0.0;
    double printableTop = 0.0;
    double printableRight = 0.0;
    double printableBottom = 0.0;
};

// The printer font's measures, in points: one column (its average character width) and one line.
struct PaperFont {
    double columnWidth = 1.0;
    double lineHeight = 1.0;
};

// Where the text of every page goes: its first column's left edge and its top line's top, in
// points from the sheet's corner, how many columns a line holds and how many lines a page
// holds, its foot included.
struct PageFrame {
    double left = 0.0;
    double top = 0.0;
    double columns = 1.0;
    int lines = 1;
};

// Text stays this far from the paper's edges (half an inch), or inside the printable area
// where the printer needs more; on a sheet too small for that, an eighth of its size.
constexpr double kPaperMargin = 36.0;

PageFrame pageFrame(const PaperPage& paper, const PaperFont& font);

// The listing as it goes on paper: page by page, each run's line counted from the top line of
// its page, in the frame's columns and lines.
struct PrintedListing {
    PageFrame frame;
    std::vector<std::vector<TextRun>> pages;
};

// The printer as the Print window sees it: its paper and font, which the listing is laid out
// for, and the pages it puts on paper and hands over as one document.
class PrintDocument {
  public:
    virtual ~PrintDocument() = default;
    virtual PaperPage paper() const = 0;
    virtual PaperFont font() const = 0;
    // How wide a text is in columns of the printer font.
    virtual double textWidth(std::string_view text) const = 0;
    // Puts the pages on paper and hands the document to the printer. False when the printer
    // failed at any point; failure() says why.
    virtual bool print(const PrintedListing& listing) = 0;
    virtual PrintFault failure() const = 0;
};

// The listing laid out on the printer's paper (pageFrame): every line that would pass the
// printable width continued on the next, as writeListing does on paper; pages of the frame's
// lines, each with a foot on its last line (LISTNAME at the left, "Page N of M" at the right,
// an empty line above it), and a name whose lines go on over a page break written again at
// the top of the next page, marked as continued. Empty lines do not start a page.
PrintedListing layOutOnPaper(const PrintDocument& printer, std::string_view listName,
                             std::string_view path, const ListData& list,
                             const PrintWindowState& boxes);

// Why a print could not be done for want of a printer: none is set up at all, or printers
// are set up but none of them is the default.
enum class NoPrinter { NoneSetUp, NoDefault };

// Each step below that cannot read the list puts why on the main window's status line, as the
// main window's commands do; the Print window itself shows nothing of it.

// frmPrint Load: the box captions become the list's field captions. When the list cannot
// be read the design captions stay, and the window opens all the same. Draws nothing.
void loadPrintWindow(PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w);

// A box click or a click on the free surface: reads the list afresh, takes its captions and
// redraws the preview. When the list cannot be read nothing else changes and false comes back.
bool refreshprint(PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview);

// cmdPrint: reads the list afresh, empties the preview and prints the listing on the
// printer's paper (layOutOnPaper, the feet naming the list as the main window shows it; null:
// there is none, for the reason LACK). A failure of the printer is put on the main window's
// status line; a list that cannot be read ends the command before anything is touched. True
// when the document was handed to the printer.
bool printListing(const PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview, PrintDocument* printer,
                  NoPrinter lack = NoPrinter::NoneSetUp);

} // namespace quorlyn
