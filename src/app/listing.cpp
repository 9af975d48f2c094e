// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listing.h"

#include "app/currentlist.h"
#include "app/translate.h"

#include <algorithm>
#include <cmath>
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

// How many bytes of the text fit in `room` columns, trailing spaces not counted, cut only
// between characters. Measures at most a few hundred characters, however long the text.
template <typename Width>
std::size_t fitting(std::string_view text, double room, const Width& width) {
    const auto fits = [&](std::size_t bytes) {
        return bytes == 0 ||
               width(withoutTrailingSpaces(text.substr(0, bytes))) <= room + kTolerance;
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
        if (width(text) <= room + kTolerance || fits(text.size())) return text.size();
    }
    std::size_t lo = 0, hi = ends.size() - 1; // ends[lo] fits, ends[hi] does not
    if (fits(ends[hi])) return ends[hi];
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (fits(ends[mid]) ? lo : hi) = mid;
    }
    return ends[lo];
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
        const std::size_t fits = fitting(text, edge_ - s_.position(),
                                         [this](std::string_view t) { return s_.textWidth(t); });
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

namespace {

// Where a name's lines begin on the surface, in slot order.
struct NameStart {
    int line;
    int slot;
};

void writeNames(TextSurface& surface, std::string_view path, const ListData& list,
                const PrintWindowState& boxes, std::vector<NameStart>* names) {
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
        if (names) names->push_back({surface.line(), i});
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

} // namespace

void writeListing(TextSurface& surface, std::string_view path, const ListData& list,
                  const PrintWindowState& boxes) {
    writeNames(surface, path, list, boxes, nullptr);
}

PageFrame pageFrame(const PaperPage& paper, const PaperFont& font) {
    // A printable area the printer gives as nothing at all is taken as the whole sheet.
    double left = paper.printableLeft, top = paper.printableTop;
    double right = paper.printableRight, bottom = paper.printableBottom;
    if (right <= left || bottom <= top) {
        left = top = 0.0;
        right = paper.width;
        bottom = paper.height;
    }
    const double side = std::min(kPaperMargin, paper.width / 8);
    const double head = std::min(kPaperMargin, paper.height / 8);
    PageFrame frame;
    frame.left = std::max(left, side);
    frame.top = std::max(top, head);
    const double width = std::min(right, paper.width - side) - frame.left;
    const double height = std::min(bottom, paper.height - head) - frame.top;
    const double column = font.columnWidth > 0 ? font.columnWidth : 1.0;
    const double line = font.lineHeight > 0 ? font.lineHeight : 1.0;
    frame.columns = std::max(1.0, width / column);
    frame.lines = std::max(1, static_cast<int>(std::floor(height / line + kTolerance)));
    return frame;
}

namespace {

// The listing measured in the printer's font and continued at the paper's printable width,
// before it is cut into pages.
class PaperLines : public RecordingSurface {
  public:
    PaperLines(const PrintDocument& printer, double columns)
        : printer_(printer), columns_(columns) {}
    double lineWidth() const override { return columns_; }

  protected:
    double widthOf(std::string_view text) const override { return printer_.textWidth(text); }

  private:
    const PrintDocument& printer_;
    double columns_;
};

// TEXT as far as it fits in ROOM columns of the printer font, with an ellipsis where it was
// cut; nothing when not even the ellipsis fits.
std::string fitted(const PrintDocument& printer, std::string_view text, double room) {
    const auto width = [&](std::string_view t) { return printer.textWidth(t); };
    if (fitting(text, room, width) == text.size()) return std::string(text);
    static constexpr std::string_view kEllipsis = "\u2026";
    const double left = room - width(kEllipsis);
    if (left <= 0) return {};
    std::string out(withoutTrailingSpaces(text.substr(0, fitting(text, left, width))));
    return out.append(kEllipsis);
}

// Puts TEXT on the page at LINE and COLUMN and gives the column where it ends.
double writeAlong(std::vector<TextRun>& page, int line, double column, const PrintDocument& printer,
                  std::int32_t color, std::string text) {
    if (text.empty()) return column;
    const double width = printer.textWidth(text);
    page.push_back({line, column, color, std::move(text)});
    return column + width;
}

// A name again at the top of a page its lines go on to: "%1 (continued)" with the name in
// red, cut short when the line is too narrow for it.
void continuedName(std::vector<TextRun>& page, const PrintDocument& printer, const PageFrame& frame,
                   std::string_view name) {
    const std::string marker = translate("Listing", "%1 (continued)");
    const std::size_t at = marker.find("%1");
    const std::string before = at == std::string::npos ? "" : marker.substr(0, at);
    const std::string after = at == std::string::npos ? " " + marker : marker.substr(at + 2);
    const double room = frame.columns - printer.textWidth(before) - printer.textWidth(after);
    double column = writeAlong(page, 0, 1.0, printer, textcolor::Black, before);
    column = writeAlong(page, 0, column, printer, textcolor::Red, fitted(printer, name, room));
    writeAlong(page, 0, column, printer, textcolor::Black, after);
}

// The foot of page NUMBER of COUNT on its last line: the list's name and "Page N of M" at the
// right edge, the name cut short where the two would meet.
void pageFoot(std::vector<TextRun>& page, const PrintDocument& printer, const PageFrame& frame,
              std::string_view listName, int number, int count) {
    std::string text = replaceArg(translate("Listing", "Page %1 of %2"), std::to_string(number));
    if (const std::size_t at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    const int line = frame.lines - 1;
    const double column = std::max(1.0, 1.0 + frame.columns - printer.textWidth(text));
    constexpr double kGap = 2.0; // columns between the name and the page number
    writeAlong(page, line, 1.0, printer, textcolor::Black,
               fitted(printer, listName, column - 1.0 - kGap));
    writeAlong(page, line, column, printer, textcolor::Black, std::move(text));
}

} // namespace

PrintedListing layOutOnPaper(const PrintDocument& printer, std::string_view listName,
                             std::string_view path, const ListData& list,
                             const PrintWindowState& boxes) {
    PrintedListing out;
    out.frame = pageFrame(printer.paper(), printer.font());
    const PageFrame& frame = out.frame;
    PaperLines paper(printer, frame.columns);
    std::vector<NameStart> names;
    writeNames(paper, path, list, boxes, &names);

    // The runs of each line, and the last line that holds text of each name.
    const std::vector<TextRun>& runs = paper.runs();
    const int count = runs.empty() ? 0 : runs.back().line + 1;
    std::vector<std::size_t> firstRun(static_cast<std::size_t>(count) + 1, runs.size());
    for (std::size_t r = runs.size(); r-- > 0;)
        firstRun[static_cast<std::size_t>(runs[r].line)] = r;
    for (int l = count; l-- > 0;)
        firstRun[l] = std::min(firstRun[l], firstRun[l + 1]);
    const auto hasText = [&](int l) { return firstRun[l] < firstRun[l + 1]; };
    const auto nameOf = [&](int l) { // the name whose lines line L is among, or null
        const auto after =
            std::upper_bound(names.begin(), names.end(), l,
                             [](int line, const NameStart& n) { return line < n.line; });
        return after == names.begin() ? nullptr : &*(after - 1);
    };
    std::vector<int> lastText(names.size(), -1);
    for (int l = 0; l < count; ++l)
        if (const NameStart* n = nameOf(l); n && hasText(l))
            lastText[static_cast<std::size_t>(n - names.data())] = l;

    // The foot and the empty line above it, as far as the page has room for them.
    const int body = frame.lines >= 3 ? frame.lines - 2 : 1;
    for (int l = 0; l < count || out.pages.empty();) {
        if (!out.pages.empty()) {
            while (l < count && !hasText(l))
                ++l;
            if (l == count) break;
        }
        std::vector<TextRun>& page = out.pages.emplace_back();
        int row = 0;
        const NameStart* name = l < count ? nameOf(l) : nullptr;
        if (out.pages.size() > 1 && body >= 2 && name && name->line < l &&
            l <= lastText[static_cast<std::size_t>(name - names.data())]) {
            continuedName(page, printer, frame, list.slot(name->slot).name);
            row = 1;
        }
        for (; row < body && l < count; ++row, ++l)
            for (std::size_t r = firstRun[l]; r < firstRun[l + 1]; ++r) {
                TextRun run = runs[r];
                run.line = row;
                page.push_back(std::move(run));
            }
    }
    if (frame.lines >= 2)
        for (std::size_t p = 0; p < out.pages.size(); ++p)
            pageFoot(out.pages[p], printer, frame, listName, static_cast<int>(p + 1),
                     static_cast<int>(out.pages.size()));
    return out;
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
    const PrintedListing pages =
        layOutOnPaper(*printer, w.listName(), current.path, current.load.data, boxes);
    if (!printer->print(pages)) {
        w.status = Outcome::about(Happened::PrintFailed);
        w.status.printFault = printer->failure();
        return false;
    }
    // A print that worked takes back what an earlier one that failed said; other news stays.
    if (w.status.what == Happened::NoPrinter || w.status.what == Happened::NoDefaultPrinter ||
        w.status.what == Happened::PrintFailed)
        w.status = {};
    return true;
}

} // namespace quorlyn
