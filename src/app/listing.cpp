// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listing.h"

#include "app/currentlist.h"

namespace quorlyn {

namespace {

constexpr const char* kPrintFailurePrefix = "Could not print: ";

// Every handler of the Print window finds the list the way the main window's commands do,
// so a list saved without ".lst" typed is found here too.
constexpr PathRule kPrintPathRule = PathRule::ListFile;

// Writes a value at a column, or nothing at all when the box is unchecked or the value empty.
void fieldAt(TextSurface& s, int column, bool checked, std::string_view value) {
    if (!checked || value.empty()) return;
    s.tabTo(column);
    s.write(value);
}

} // namespace

PrintWindowState::PrintWindowState() {
    for (int k = 1; k <= kFieldCount; ++k)
        caption(k) = kDefaultCaptions.at(k - 1);
}

void writeListing(TextSurface& s, std::string_view path, const ListData& list,
                  const PrintWindowState& boxes) {
    s.write(std::string("List Name = ").append(path));
    s.newLine();

    // Both caption lines show all nine captions, checked or not.
    s.write("Name");
    for (int k = 1; k <= 5; ++k) {
        s.tabTo(kListingColumns[k - 1]);
        s.write(list.layout(k).fieldName);
    }
    s.newLine();
    for (int k = 6; k <= 9; ++k) {
        s.tabTo(kListingColumns[k - 6]);
        s.write(list.layout(k).fieldName);
    }
    s.newLine();

    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        if (slot.name.empty()) continue;
        s.setColor(textcolor::Red);
        s.write(slot.name);
        s.setColor(textcolor::Black);
        for (int k = 1; k <= 5; ++k)
            fieldAt(s, kListingColumns[k - 1], boxes.field(k), slot.field(k));
        s.newLine();
        for (int k = 6; k <= 8; ++k)
            fieldAt(s, kListingColumns[k - 6], boxes.field(k), slot.field(k));
        if (boxes.field(9) && !slot.field(9).empty()) {
            fieldAt(s, kListingColumns[3], true, slot.field(9));
            s.newLine();
        }
        if (boxes.alias) {
            s.setColor(textcolor::Blue);
            s.tabTo(kListingColumns[0]);
            for (int j = 1; j <= kAliasCount; ++j)
                if (!slot.alias(j).empty()) s.write(std::string(slot.alias(j)) + ", ");
        }
        s.setColor(textcolor::Black);
        s.newLine();
    }
}

void loadPrintWindow(PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w) {
    const CurrentList current = loadCurrentList(ctx, w, kPrintPathRule);
    if (!reportRead(w, ctx, current)) return;
    for (int k = 1; k <= kFieldCount; ++k)
        boxes.caption(k) = current.load.data.layout(k).fieldName;
}

bool refreshprint(PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview) {
    const CurrentList current = loadCurrentList(ctx, w, kPrintPathRule);
    if (!reportRead(w, ctx, current)) return false;
    for (int k = 1; k <= kFieldCount; ++k)
        boxes.caption(k) = current.load.data.layout(k).fieldName;
    preview.setColor(textcolor::Black);
    preview.clear();
    writeListing(preview, current.path, current.load.data, boxes);
    return true;
}

bool printListing(const PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview, PrintDocument* printer, NoPrinter lack) {
    const CurrentList current = loadCurrentList(ctx, w, kPrintPathRule);
    if (!reportRead(w, ctx, current)) return false;
    preview.setColor(textcolor::Black);
    preview.clear();
    if (!printer) {
        w.statusText = lack == NoPrinter::NoDefault ? kNoDefaultPrinterText : kNoPrinterText;
        return false;
    }
    printer->setColor(textcolor::Black);
    writeListing(*printer, current.path, current.load.data, boxes);
    if (!printer->endDocument()) {
        const std::string why = printer->failure();
        w.statusText =
            kPrintFailurePrefix + (why.empty() ? std::string("the printer failed") : why);
        return false;
    }
    // A print that worked takes back what an earlier one that failed said; other news stays.
    if (w.statusText.starts_with(kPrintFailurePrefix)) w.statusText.clear();
    return true;
}

} // namespace quorlyn
