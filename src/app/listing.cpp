// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listing.h"

#include "app/currentlist.h"
#include "app/translate.h"

#include <algorithm>
#include <vector>

namespace quorlyn {

namespace {

// The listing's pieces as they go on a surface: as they are on a window, and on paper with
// every line that would pass the printable width continued on the next.
class ListingWriter {
  public:
    explicit ListingWriter(TextSurface& s)
        : s_(s), edge_(1.0 + s.lineWidth()), wraps_(s.lineWidth() > 0) {}

    void setColor(std::int32_t color) { s_.setColor(color); }
    void tabTo(int column) { s_.tabTo(column); }
    void newLine() { s_.newLine(); }
    void write(std::string_view text);

  private:
    int continuedColumn() const;
    std::size_t fitting(std::string_view text, double room) const;

    TextSurface& s_;
    double edge_; // the column a line must not pass
    bool wraps_;
    int textLine_ = -1;      // the surface line that holds the current line's last text
    double lineStart_ = 1.0; // where the current line's first text began
};

constexpr double kTolerance = 1e-9; // glyph widths summed in floating point

std::string_view withoutTrailingSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::size_t characterLength(std::string_view text, std::size_t at) {
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

void ListingWriter::write(std::string_view text) {
    if (!wraps_ || text.empty()) {
        s_.write(text);
        return;
    }
    if (s_.line() != textLine_) {
        textLine_ = s_.line();
        lineStart_ = s_.position();
    }
    for (;;) {
        const std::size_t fits = fitting(text, edge_ - s_.position());
        if (fits == text.size()) {
            s_.write(text);
            return;
        }
        std::size_t cut = 0;
        const std::string_view part = text.substr(0, fits);
        const std::size_t space = part.find_last_of(' ');
        if (space != std::string_view::npos && part.find_first_not_of(' ') < space) {
            cut = space + 1; // after the last space that fits: words stay whole
        } else if (s_.position() > continuedColumn() + kTolerance) {
            cut = 0; // the piece goes whole onto the continued line, where there is more room
        } else {
            cut = std::max(fits, characterLength(text, 0)); // wider than a line: cut inside
        }
        if (cut > 0)
            while (cut < text.size() && text[cut] == ' ')
                ++cut; // spaces at a line's end show nothing: they may pass the edge
        s_.write(text.substr(0, cut));
        text.remove_prefix(cut);
        if (text.empty()) return;
        s_.newLine();
        s_.tabTo(continuedColumn());
        textLine_ = s_.line();
    }
}

int ListingWriter::continuedColumn() const {
    // A line that begins at the left edge (the header, the caption and name lines) continues
    // at column 3, one that begins in the field columns (under a name) at 19.
    const int home = lineStart_ + kTolerance >= kListingColumns[0] ? kListingColumns[0] : 1;
    int column = home + kContinuedIndent;
    // Paper too narrow for a column of room there: near the left edge.
    if (column + 1 > edge_) column = 1 + kContinuedIndent;
    if (column + 1 > edge_) column = 1;
    return column;
}

// How many bytes of the text fit in `room` columns, trailing spaces not counted, cut only
// between characters. Measures at most a few hundred characters, however long the text.
std::size_t ListingWriter::fitting(std::string_view text, double room) const {
    const auto fits = [&](std::size_t bytes) {
        return bytes == 0 ||
               s_.textWidth(withoutTrailingSpaces(text.substr(0, bytes))) <= room + kTolerance;
    };
    // No character is narrower than a quarter column in any font the program prints with; a
    // text cut earlier than needed only starts its next line sooner.
    const std::size_t most = room > 0 ? static_cast<std::size_t>(room * 4) + 8 : 8;
    std::vector<std::size_t> ends{0};
    for (std::size_t at = 0; at < text.size() && ends.size() <= most;) {
        at += characterLength(text, at);
        ends.push_back(at);
    }
    if (ends.back() == text.size()) {
        // Most pieces fit whole: measured first as write measures them.
        if (s_.textWidth(text) <= room + kTolerance || fits(text.size())) return text.size();
    }
    std::size_t lo = 0, hi = ends.size() - 1; // ends[lo] fits, ends[hi] does not
    if (fits(ends[hi])) return ends[hi];
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (fits(ends[mid]) ? lo : hi) = mid;
    }
    return ends[lo];
}

// Writes a value at a column, or nothing at all when the box is unchecked or the value empty.
void fieldAt(ListingWriter& s, int column, bool checked, std::string_view value) {
    if (!checked || value.empty()) return;
    s.tabTo(column);
    s.write(value);
}

} // namespace

PrintWindowState::PrintWindowState() {
    for (int k = 1; k <= kFieldCount; ++k)
        caption(k) = kDefaultCaptions.at(k - 1);
}

void writeListing(TextSurface& surface, std::string_view path, const ListData& list,
                  const PrintWindowState& boxes) {
    ListingWriter s(surface);
    s.write(translate("Listing", "List Name = ").append(path));
    s.newLine();

    // Both caption lines show all nine captions, checked or not; the first column is the
    // program's, the nine are the list's own.
    s.write(translate("Listing", "Name"));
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
    const CurrentList current = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, current)) return;
    for (int k = 1; k <= kFieldCount; ++k)
        boxes.caption(k) = current.load.data.layout(k).fieldName;
}

bool refreshprint(PrintWindowState& boxes, const FileContext& ctx, MainWindowState& w,
                  TextSurface& preview) {
    const CurrentList current = loadCurrentList(ctx, w);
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
    const CurrentList current = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, current)) return false;
    preview.setColor(textcolor::Black);
    preview.clear();
    if (!printer) {
        w.status = Outcome::about(lack == NoPrinter::NoDefault ? Happened::NoDefaultPrinter
                                                               : Happened::NoPrinter);
        return false;
    }
    printer->setColor(textcolor::Black);
    writeListing(*printer, current.path, current.load.data, boxes);
    if (!printer->endDocument()) {
        w.status = Outcome::about(Happened::PrintFailed);
        w.status.detail = printer->failure();
        return false;
    }
    // A print that worked takes back what an earlier one that failed said; other news stays.
    if (w.status.what == Happened::NoPrinter || w.status.what == Happened::NoDefaultPrinter ||
        w.status.what == Happened::PrintFailed)
        w.status = {};
    return true;
}

} // namespace quorlyn
