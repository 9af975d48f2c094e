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

// The printer as the Print window sees it: a text surface that starts a document with its
// first output, breaks pages by itself, and hands the document over at endDocument.
class PrintDocument : public TextSurface {
  public:
    // False when the printer failed at any point of the document; failure() says why.
    virtual bool endDocument() = 0;
    virtual std::string failure() const = 0;
};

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
// printer (null: there is none, for the reason LACK). A failure of the printer is put on the main
// window's status line; a list that cannot be read ends the command before anything is touched.
// True when the document was handed to the printer.
bool printListing(const PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview, PrintDocument* printer,
                  NoPrinter lack = NoPrinter::NoneSetUp);

} // namespace quorlyn
