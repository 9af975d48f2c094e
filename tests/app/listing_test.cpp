// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listing.h"

#include "core/listfile.h"
#include "core/workdir.h"
#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorlyn {

namespace {

using testing::TempDir;
using textcolor::Black;
using textcolor::Blue;
using textcolor::Red;

// Tests the listing of a list at two levels. The first tests call writeListing directly on
// surfaces that record runs of text with their line, column and color, and compare these with the
// expected layout, on a window and on narrow paper. The later tests save a list in a temporary
// directory and let loadPrintWindow, refreshprint and printListing read it, then check captions,
// preview, printer and status line. Those need the working directory written and the list name set
// beforehand, which the fixture does in SetUp.
ListData captionedList() {
    ListData list;
    // Fields count from 1 and the caption table from 0, so field 1 takes entry 0.
    for (int k = 1; k <= kFieldCount; ++k)
        list.layout(k).fieldName = kDefaultCaptions.at(k - 1);
    return list;
}

std::vector<TextRun> runsFrom(const RecordingSurface& s, int firstLine) {
    std::vector<TextRun> out;
    for (const TextRun& r : s.runs())
        if (r.line >= firstLine) out.push_back(r);
    return out;
}

TEST(Listing, HeaderAndCaptionLines) {
    ListData list = captionedList();
    list.layout(3).fieldName = "A caption of twenty"; // pushes caption 4 to the next line
    RecordingSurface s;
    writeListing(s, "/home/ann/Friends.lst", list, PrintWindowState());
    const std::vector<TextRun> expected = {
        {0, 1, Black, "List Name = /home/ann/Friends.lst"},
        {1, 1, Black, "Name"},
        {1, 17, Black, "Nickname"},
        {1, 34, Black, "Age"},
        {1, 51, Black, "A caption of twenty"},
        {2, 68, Black, "Phone #"},
        {2, 85, Black, "Email"},
        {3, 17, Black, "Location"},
        {3, 34, Black, "Comments"},
        {3, 51, Black, "Other"},
        {3, 68, Black, "Chat Type"},
    };
    EXPECT_EQ(s.runs(), expected);
}

// Each case fills slot 1 ("Ann" unless the case renames it) and checks boxes; "Bob" in slot 5
// shows where the next name starts, so the lines a name takes are checked too.
struct Case {
    const char* what;
    // Receives slot 1 after it has been named, so a case can replace the name, and boxes of which
    // none is checked yet.
    std::function<void(NameSlot&, PrintWindowState&)> set;
    std::vector<TextRun> runs; // from line 3, the first after the captions
};

TEST(Listing, LinesOfOneName) {
    const Case cases[] = {
        {"all boxes unchecked: the name in red and an empty line",
         [](NameSlot& s, PrintWindowState&) {
             s.setField(1, "annie");
             s.setField(9, "irc");
             s.setAlias(1, "a1");
         },
         {{3, 1, Red, "Ann"}, {5, 1, Red, "Bob"}}},
        {"fields 1 to 5 at their columns, then a new line and an empty one",
         [](NameSlot& s, PrintWindowState& b) {
             // Fields 1 to 5 start at column 17 * k, so field 5 is at 85. Fields 6 to 9 start over
             // on the next line at 17 * (k - 5), which puts field 9 at 68.
             for (int k = 1; k <= 5; ++k) {
                 b.field(k) = true;
                 s.setField(k, "v" + std::to_string(k));
             }
         },
         {{3, 1, Red, "Ann"},
          {3, 17, Black, "v1"},
          {3, 34, Black, "v2"},
          {3, 51, Black, "v3"},
          {3, 68, Black, "v4"},
          {3, 85, Black, "v5"},
          {5, 1, Red, "Bob"}}},
        {"alias box checked, field 9 not written: the aliases from column 17",
         [](NameSlot& s, PrintWindowState& b) {
             b.alias = true;
             // An alias is written as one run with its comma and space: "a1, " takes 4 columns
             // from 17, so the next one starts at 21. Alias 2 is empty and leaves no gap between
             // them.
             s.setAlias(1, "a1");
             s.setAlias(3, "a3");
             s.setField(9, "irc"); // box unchecked
         },
         {{3, 1, Red, "Ann"},
          {4, 17, Blue, "a1, "},
          {4, 21, Blue, "a3, "},
          {5, 1, Red, "Bob"},
          {6, 17, Blue, "b1, "}}},
        {"alias box checked, field 9 written: its line ends, then the alias line",
         [](NameSlot& s, PrintWindowState& b) {
             b.alias = b.field(9) = true;
             s.setAlias(100, "last");
             s.setField(9, "irc");
         },
         {{3, 1, Red, "Ann"},
          {4, 68, Black, "irc"},
          {5, 17, Blue, "last, "},
          {6, 1, Red, "Bob"},
          {7, 17, Blue, "b1, "}}},
        {"alias box checked, fields 6 to 8: the alias line goes below them",
         [](NameSlot& s, PrintWindowState& b) {
             b.alias = b.field(7) = true;
             s.setField(7, "kind");
             s.setAlias(2, "a2");
         },
         {{3, 1, Red, "Ann"},
          {4, 34, Black, "kind"},
          {5, 17, Blue, "a2, "},
          {6, 1, Red, "Bob"},
          {7, 17, Blue, "b1, "}}},
        {"field 9 written, alias box unchecked: an empty line follows",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(9) = true;
             s.setField(9, "irc");
         },
         {{3, 1, Red, "Ann"}, {4, 68, Black, "irc"}, {6, 1, Red, "Bob"}}},
        {"fields 6 to 8 only: their line, and no empty line",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(6) = b.field(7) = b.field(8) = true;
             s.setField(6, "Leeds");
             s.setField(7, "kind");
             s.setField(8, "x");
         },
         {{3, 1, Red, "Ann"},
          {4, 17, Black, "Leeds"},
          {4, 34, Black, "kind"},
          {4, 51, Black, "x"},
          {5, 1, Red, "Bob"}}},
        {"a name longer than 16 characters pushes field 1 to the next line",
         [](NameSlot& s, PrintWindowState& b) {
             s.name = "Annabel Featherstone"; // 20 characters
             b.field(1) = true;
             s.setField(1, "annie");
         },
         {{3, 1, Red, "Annabel Featherstone"}, {4, 17, Black, "annie"}, {6, 1, Red, "Bob"}}},
        {"a name of exactly 16 characters leaves field 1 on its line",
         [](NameSlot& s, PrintWindowState& b) {
             // The boundary of the same rule: 1 + 16 puts the position exactly on 17, which still
             // counts as free, so the value follows the name with no space between them.
             s.name = "Annabel Feathers";
             b.field(1) = true;
             s.setField(1, "annie");
         },
         {{3, 1, Red, "Annabel Feathers"}, {3, 17, Black, "annie"}, {5, 1, Red, "Bob"}}},
        {"a long field 1 pushes field 2 to column 34 of the next line",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(1) = b.field(2) = true;
             // 17 + 20 leaves the position at 37, past column 34. Field 2 keeps its own column on
             // the next line instead of moving to the first free one.
             s.setField(1, "a nickname this long");
             s.setField(2, "33");
         },
         {{3, 1, Red, "Ann"},
          {3, 17, Black, "a nickname this long"},
          {4, 34, Black, "33"},
          {6, 1, Red, "Bob"}}},
        {"a checked but empty field writes nothing and leaves no gap",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(1) = b.field(2) = b.field(6) = true;
             s.setField(2, "33");
         },
         {{3, 1, Red, "Ann"}, {3, 34, Black, "33"}, {5, 1, Red, "Bob"}}},
        {"a name without aliases under a checked alias box: an empty line",
         [](NameSlot&, PrintWindowState& b) { b.alias = true; },
         {{3, 1, Red, "Ann"}, {5, 1, Red, "Bob"}, {6, 17, Blue, "b1, "}}},
    };
    for (const Case& c : cases) {
        ListData list = captionedList();
        PrintWindowState boxes;
        list.slot(1).name = "Ann";
        c.set(list.slot(1), boxes);
        // Free slots between used ones leave no trace, even with values in them.
        list.slot(3).setField(1, "ghost");
        list.slot(3).setAlias(1, "ghost");
        list.slot(5).name = "Bob";
        // Bob's alias shows in exactly those cases that check the alias box, which proves that the
        // box applies to the whole list and not just to slot 1.
        list.slot(5).setAlias(1, "b1");
        RecordingSurface s;
        writeListing(s, "List.lst", list, boxes);
        EXPECT_EQ(runsFrom(s, 3), c.runs) << c.what;
        EXPECT_EQ(s.color(), Black) << c.what; // the closing new line is in black
        // Position 1 means that the listing closed its last line, so text written after it would
        // start at the left edge.
        EXPECT_EQ(s.position(), 1.0) << c.what;
    }
}

TEST(Listing, SlotOrderNotAlphabetical) {
    ListData list = captionedList();
    list.slot(100).name = "Ann";
    list.slot(2).name = "Zed";
    RecordingSurface s;
    writeListing(s, "List.lst", list, PrintWindowState());
    const std::vector<TextRun> expected = {{3, 1, Red, "Zed"}, {5, 1, Red, "Ann"}};
    EXPECT_EQ(runsFrom(s, 3), expected);
    EXPECT_EQ(s.lines().size(), 6u);
}

// Paper as the listing sees it: lines of a given width in columns, and a font in which "W"
// is two columns wide and every other character one.
class Paper : public RecordingSurface {
  public:
    explicit Paper(double width) : width_(width) {}
    double lineWidth() const override { return width_; }

  protected:
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte letter is one column wide. "WaW" gives 2 + 1 + 2 = 5.
    double widthOf(std::string_view text) const override {
        double w = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) w += c == 'W' ? 2 : 1;
        return w;
    }

  private:
    double width_;
};

// On paper 40 columns wide (the edge is column 41), lines that would pass the edge continue:
// at column 3 where they begin at the left edge, at 19 where they begin in the field columns.
TEST(Listing, OnPaperALineWiderThanThePageContinues) {
    const std::string x(60, 'x');
    const Case cases[] = {
        {"aliases continue at 19, whole, the last that fits ending at the edge",
         [](NameSlot& s, PrintWindowState& b) {
             b.alias = true;
             const char* aliases[] = {"alpha", "bravo", "charlie", "delta", "echo",
                                      "foxtrot_and_sierra"};
             for (int j = 0; j < 6; ++j)
                 s.setAlias(j + 1, aliases[j]);
         },
         {{3, 1, Red, "Ann"},
          {4, 17, Blue, "alpha, "},
          {4, 24, Blue, "bravo, "},
          {4, 31, Blue, "charlie, "},
          {5, 19, Blue, "delta, "},
          {5, 26, Blue, "echo, "},
          {6, 19, Blue, "foxtrot_and_sierra, "},
          {7, 1, Red, "Bob"}}},
        {"a field past the edge goes whole onto the continued line",
         [](NameSlot& s, PrintWindowState& b) {
             // Field 5 belongs at column 85, far past the edge at 41. It continues at 3 and not at
             // 19, because its line began with the name at column 1.
             b.field(1) = b.field(5) = true;
             s.setField(1, "annie");
             s.setField(5, "ann@example.org");
         },
         {{3, 1, Red, "Ann"},
          {3, 17, Black, "annie"},
          {4, 3, Black, "ann@example.org"},
          {6, 1, Red, "Bob"}}},
        {"a text wider than a line is cut inside it, nothing lost",
         [&](NameSlot& s, PrintWindowState& b) {
             b.alias = true;
             // Columns 17 to 40 hold 24 characters and columns 19 to 40 hold 22, which uses 46 of
             // the 60. The last 14 stay in one run with the comma and space.
             s.setAlias(1, x);
         },
         {{3, 1, Red, "Ann"},
          {4, 17, Blue, x.substr(0, 24)},
          {5, 19, Blue, x.substr(24, 22)},
          {6, 19, Blue, x.substr(46) + ", "},
          {7, 1, Red, "Bob"}}},
        {"a value with spaces continues after the last word that fits",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(7) = true;
             // Seven columns are left from 34 to 40: "likes " takes 6 of them and "long" does not
             // fit in the rest. The remaining 21 characters fit in the 22 columns from 19, so no
             // further cut is needed.
             s.setField(7, "likes long walks by the sea");
         },
         {{3, 1, Red, "Ann"},
          {4, 34, Black, "likes "},
          {5, 19, Black, "long walks by the sea"},
          {6, 1, Red, "Bob"}}},
        {"a long name continues at 3 and pushes field 1 to its column below",
         [](NameSlot& s, PrintWindowState& b) {
             b.field(1) = true;
             // The first run is 36 columns wide with its closing space, which leaves 4 columns,
             // too few for "Little". The rest starts at 3 and leaves the position at 20, past
             // column 17, so field 1 needs yet another line.
             s.name = "Annabel Featherstonehaugh-Smythe of Little Snorington";
             s.setField(1, "annie");
         },
         {{3, 1, Red, "Annabel Featherstonehaugh-Smythe of "},
          {4, 3, Red, "Little Snorington"},
          {5, 17, Black, "annie"},
          {7, 1, Red, "Bob"}}},
        {"widths are the surface's: W is two columns",
         [](NameSlot& s, PrintWindowState& b) {
             b.alias = true;
             // Twelve of the letters fill the 24 columns from 17 to 40. Cutting by character count
             // would put 24 of them on the line and run past the edge.
             s.setAlias(1, std::string(20, 'W'));
         },
         {{3, 1, Red, "Ann"},
          {4, 17, Blue, std::string(12, 'W')},
          {5, 19, Blue, std::string(8, 'W') + ", "},
          {6, 1, Red, "Bob"}}},
    };
    for (const Case& c : cases) {
        ListData list; // no captions: the caption lines fit
        PrintWindowState boxes;
        list.slot(1).name = "Ann";
        c.set(list.slot(1), boxes);
        list.slot(5).name = "Bob";
        Paper paper(40);
        writeListing(paper, "List.lst", list, boxes);
        std::vector<TextRun> runs = runsFrom(paper, 3);
        if (runs.size() > c.runs.size()) runs.resize(c.runs.size()); // Bob's own lines
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

// Whatever the width, paper gets every character of the listing in the order a window gets
// them, and no text passes the edge (spaces at a line's end show nothing and may).
TEST(Listing, OnPaperNothingIsLostAndNothingPassesTheEdge) {
    ListData list = captionedList();
    list.layout(7).fieldName = "Comments on this person, as long as anyone likes";
    // The lengths follow from i, j and k through different remainders, so texts of many widths
    // meet the edge at many positions. Slot 4, for example, gets 4 % 7 * 9 = 36 letters after its
    // number. The space and "W" that end each field value add a place to break and a wide
    // character.
    for (int i = 1; i <= kSlotCount; i += 3) {
        NameSlot& slot = list.slot(i);
        slot.name = "Name number " + std::to_string(i) + std::string(i % 7 * 9, 'n');
        for (int k = 1; k <= kFieldCount; ++k)
            slot.setField(k, std::string(i % (k + 3) * 5, static_cast<char>('a' + k)) + " " +
                                 std::to_string(k) + " W");
        for (int j = 1; j <= kAliasCount; j += i % 4 + 1)
            slot.setAlias(j, "alias" + std::to_string(i) + "_" + std::to_string(j) +
                                 std::string((i + j) % 50, 'W'));
    }
    PrintWindowState boxes;
    boxes.alias = true;
    for (int k = 1; k <= kFieldCount; ++k)
        boxes.field(k) = true;
    // Joins the texts of the runs without their places. Paper may cut a text into more runs than a
    // window does, but the joined text has to be equal, spaces at the cuts included.
    const auto text = [](const RecordingSurface& s) {
        std::string all;
        for (const TextRun& r : s.runs())
            all += r.text;
        return all;
    };
    RecordingSurface window;
    writeListing(window, "/home/ann/lists/Friends.lst", list, boxes);
    // Width 12 puts the edge at 13, before the first field column at 17, and 99.5 gives an edge
    // between two columns. Even 160 columns are too few for the long alias lines, so each of these
    // papers must use more lines than the window.
    for (double width : {12.0, 40.0, 99.5, 160.0}) {
        Paper paper(width);
        writeListing(paper, "/home/ann/lists/Friends.lst", list, boxes);
        EXPECT_EQ(text(paper), text(window)) << width;
        EXPECT_GT(paper.line(), window.line()) << width;
        for (const TextRun& r : paper.runs()) {
            std::string_view shown = r.text;
            while (!shown.empty() && shown.back() == ' ')
                shown.remove_suffix(1);
            if (shown.empty()) continue;
            // A run may end exactly at 1 + width: on 40 columns, 17 + 24 = 41 still fits. The 1e-9
            // absorbs rounding in sums of fractional widths.
            EXPECT_LE(r.column + Paper(width).textWidth(shown), 1 + width + 1e-9)
                << width << ": " << r.text;
        }
    }
}

// A printer that records what it gets and fails on request. Its font is 5 points a column
// (every character one, W two, as on Paper) and 10 points a line; its paper A4, printable to
// the edges, unless a test gives another.
class FakePrinter : public PrintDocument {
  public:
    PaperPage sheet{595, 842, 0, 0, 595, 842};
    bool fail = false;
    int printed = 0;
    PrintedListing listing;

    PaperPage paper() const override { return sheet; }
    PaperFont font() const override { return {5.0, 10.0}; }
    double textWidth(std::string_view text) const override { return Paper(0).textWidth(text); }
    bool print(const PrintedListing& pages) override {
        ++printed;
        listing = pages;
        return !fail;
    }
    PrintFault failure() const override {
        return fail ? PrintFault{PrintFault::Kind::Refused, "Office", "out of paper"} : PrintFault{};
    }
};

// Where the text goes on paper: half an inch from every edge, or farther where the printer
// cannot print, in whole lines and the columns of the width between.
TEST(Paper, TheFrameIsThePrintableAreaHalfAnInchInAtLeast) {
    struct Case {
        const char* what;
        PaperPage paper;
        PageFrame frame;
    };
    const Case cases[] = {
        {"Letter, printable to the edges", {612, 792, 0, 0, 612, 792}, {36, 36, 108, 72}},
        {"Legal", {612, 1008, 0, 0, 612, 1008}, {36, 36, 108, 93}},
        {"A5", {420, 595, 0, 0, 420, 595}, {36, 36, 69.6, 52}},
        {"the printer's margins where wider: 54 left, 60 top, 40 right, 72 bottom",
         {612, 792, 54, 60, 572, 720},
         {54, 60, 103.6, 66}},
        {"a custom size", {567, 850, 10, 10, 557, 840}, {36, 36, 99, 77}},
        {"a label: an eighth of its size", {144, 72, 0, 0, 144, 72}, {18, 9, 21.6, 5}},
        {"no printable area known: the whole sheet", {612, 792, 0, 0, 0, 0}, {36, 36, 108, 72}},
        {"narrower than a column", {4, 200, 0, 0, 4, 200}, {0.5, 25, 1, 15}},
    };
    FakePrinter printer;
    for (const Case& c : cases) {
        const PageFrame f = pageFrame(c.paper, printer.font());
        EXPECT_DOUBLE_EQ(f.left, c.frame.left) << c.what;
        EXPECT_DOUBLE_EQ(f.top, c.frame.top) << c.what;
        EXPECT_NEAR(f.columns, c.frame.columns, 1e-9) << c.what;
        EXPECT_EQ(f.lines, c.frame.lines) << c.what;
    }
}

// A list whose names run over many pages of a small sheet, their aliases over page breaks.
ListData longList() {
    ListData list = captionedList();
    for (int i = 1; i <= 12; ++i) {
        NameSlot& slot = list.slot(i * 2);
        slot.name = "Name " + std::to_string(i);
        slot.setField(1, "nick" + std::to_string(i));
        slot.setField(6, i % 3 ? "" : "town");
        for (int j = 1; j <= i * 4; ++j)
            slot.setAlias(j, "alias" + std::to_string(i) + "_" + std::to_string(j));
    }
    return list;
}

// Each page: at most its lines, the listing's lines in order from its top, an empty line and
// the foot with the list's name and "Page N of M"; a name whose lines go on over the break
// again at the top, marked as continued. Together the pages hold the listing whole.
TEST(Paper, PagesAreNumberedAndANameGoesOnUnderItsName) {
    FakePrinter printer;
    printer.sheet = {300, 210, 0, 0, 300, 210}; // 45.6 columns, 15 lines: 13 of the listing
    const ListData list = longList();
    PrintWindowState boxes;
    boxes.alias = boxes.field(1) = boxes.field(6) = true;
    const PrintedListing out = layOutOnPaper(printer, "Friends", "/lists/Friends.lst", list, boxes);
    ASSERT_EQ(out.frame.lines, 15);

    Paper whole(out.frame.columns);
    writeListing(whole, "/lists/Friends.lst", list, boxes);
    std::string expected;
    for (const TextRun& r : whole.runs())
        expected += r.text;

    const int count = static_cast<int>(out.pages.size());
    ASSERT_GT(count, 5);
    std::string all;
    int continued = 0;
    for (int p = 0; p < count; ++p) {
        const std::vector<TextRun>& page = out.pages[p];
        ASSERT_FALSE(page.empty());
        const std::string number = "Page " + std::to_string(p + 1) + " of " + std::to_string(count);
        const std::vector<TextRun> foot(page.end() - 2, page.end());
        EXPECT_EQ(foot[0], (TextRun{14, 1, Black, "Friends"})) << p;
        EXPECT_EQ(foot[1].text, number);
        EXPECT_DOUBLE_EQ(foot[1].column + printer.textWidth(number), 1 + out.frame.columns);
        for (const TextRun& r : std::vector<TextRun>(page.begin(), page.end() - 2)) {
            EXPECT_LT(r.line, 13) << p << ": " << r.text; // the line above the foot stays empty
            std::string_view shown = r.text;              // spaces at a line's end show nothing
            while (shown.ends_with(' '))
                shown.remove_suffix(1);
            EXPECT_LE(r.column + printer.textWidth(shown), 1 + out.frame.columns + 1e-9);
        }
        if (p == 0) {
            EXPECT_EQ(page[0].text, "List Name = /lists/Friends.lst");
        }
        // A page that starts inside a name's lines starts with that name.
        const bool repeats = page.size() > 2 && page[0].line == 0 && page[1].line == 0 &&
                             page[1].text == " (continued)";
        if (repeats) {
            ++continued;
            EXPECT_EQ(page[0].color, Red);
            EXPECT_EQ(page[0].text.substr(0, 5), "Name ");
            EXPECT_EQ(page[1].color, Black);
            EXPECT_EQ(page[2].line, 1);
        }
        std::string body;
        for (std::size_t r = repeats ? 2 : 0; r + 2 < page.size(); ++r)
            body += page[r].text;
        // No page starts with a line of its own that is empty or an alias without its name.
        if (p > 0 && !repeats) {
            EXPECT_EQ(page[0].color, Red) << p << ": " << page[0].text;
        }
        all += body;
    }
    EXPECT_GT(continued, 3);
    EXPECT_EQ(all, expected);
}

// A name or a list name too wide for its room is cut short with an ellipsis where it is
// written again (at a page's top, in the foot); the listing itself keeps it whole.
TEST(Paper, ANameTooWideIsCutShortOnlyWhereItIsRepeated) {
    FakePrinter printer;
    printer.sheet = {300, 150, 0, 0, 300, 150}; // 45.6 columns, 11 lines: 9 of the listing
    ListData list;
    list.slot(1).name = std::string(60, 'n') + " the end";
    for (int j = 1; j <= 40; ++j)
        list.slot(1).setAlias(j, "alias" + std::to_string(j));
    PrintWindowState boxes;
    boxes.alias = true;
    const std::string listName(50, 'L');
    const PrintedListing out = layOutOnPaper(printer, listName, "L.lst", list, boxes);
    ASSERT_EQ(out.frame.lines, 11);
    ASSERT_GE(out.pages.size(), 2u);
    const std::vector<TextRun>& second = out.pages[1];
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0].color, Red);
    EXPECT_TRUE(second[0].text.ends_with("\u2026")) << second[0].text;
    EXPECT_EQ(second[1].text, " (continued)");
    EXPECT_LE(second[1].column + printer.textWidth(second[1].text), 1 + out.frame.columns + 1e-9);
    const TextRun& foot = *(second.end() - 2);
    EXPECT_EQ(foot.text.substr(0, 30), listName.substr(0, 30));
    EXPECT_TRUE(foot.text.ends_with("\u2026")) << foot.text;
    EXPECT_LE(1 + printer.textWidth(foot.text) + 2, second.back().column + 1e-9);
    // On the first page the name is whole, continued on the next line.
    std::string first;
    for (const TextRun& r : out.pages[0])
        if (r.color == Red) first += r.text;
    EXPECT_EQ(first, list.slot(1).name);
}

class PrintWindow : public ::testing::Test {
  protected:
    // Must stay declared before ctx, which is initialized from its path, since members are
    // initialized in the order of their declaration.
    TempDir dir;
    FileContext ctx{dir.str()};
    MainWindowState w;
    PrintWindowState boxes;
    RecordingSurface preview;

    void SetUp() override {
        // The path of the list comes from the working directory and the list name, so both have to
        // be set before a test loads, refreshes or prints. If this ASSERT fails, the test body
        // does not run.
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
        w.setListName("Friends");
    }
    std::string listPath() const { return dir / "Friends.lst"; }
    // A failed ASSERT leaves this helper but not the calling test, which records the failure and
    // goes on.
    void save(const ListData& list) { ASSERT_TRUE(saveList(ctx, listPath(), list)); }
    ListData friends() {
        ListData list = captionedList();
        list.layout(1).fieldName = "Handle";
        list.slot(2).name = "Ann";
        list.slot(2).setField(1, "annie");
        return list;
    }
};

TEST_F(PrintWindow, LoadTakesTheCaptionsOfTheList) {
    save(friends());
    loadPrintWindow(boxes, ctx, w);
    EXPECT_EQ(boxes.caption(1), "Handle");
    EXPECT_EQ(boxes.caption(9), "Chat Type");
    EXPECT_FALSE(boxes.alias);
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(boxes.field(k));
}

TEST_F(PrintWindow, LoadOfAListThatCannotBeReadKeepsTheDesignCaptions) {
    // All nine captions get a text that differs from the defaults, so a load that took even one of
    // them from a broken file would no longer equal a fresh state.
    ListData list = friends();
    for (int k = 1; k <= 9; ++k)
        list.layout(k).fieldName = "Mine";
    const std::string bytes = encodeList(list);
    // The order matters. The first step needs a directory in which no list was saved, and the last
    // writes the whole file again so that the missing dir.dat is the sole cause. Nothing restores
    // dir.dat, so no step that needs it can follow.
    const std::function<void()> breakages[] = {
        [] {},                                                                        // never saved
        [&] { testing::writeBytes(listPath(), bytes.substr(0, bytes.size() - 40)); }, // ends early
        [&] {
            testing::writeBytes(listPath(), bytes);
            std::filesystem::remove(dir / "dir.dat");
        },
    };
    for (const auto& breakIt : breakages) {
        breakIt();
        PrintWindowState fresh;
        loadPrintWindow(fresh, ctx, w);
        EXPECT_EQ(fresh, PrintWindowState());
        EXPECT_EQ(fresh.caption(1), "Nickname");
    }
}

TEST_F(PrintWindow, RefreshReadsTheFileAsSavedEachTime) {
    save(friends());
    boxes.field(1) = true;
    preview.setColor(Blue); // the preview starts each listing in black
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    EXPECT_EQ(boxes.caption(1), "Handle");
    ASSERT_EQ(preview.lines().size(), 4u); // the empty line after Ann holds no run
    EXPECT_EQ(preview.runs()[0], (TextRun{0, 1, Black, "List Name = " + listPath()}));
    // Column 17 is index 16 of the line and column 34 is index 33. That gives 6 letters, 11 spaces
    // and "Age", 20 characters in all.
    EXPECT_EQ(preview.lines()[1].substr(16, 20), "Handle           Age");
    EXPECT_EQ(preview.lines()[3], "Ann             annie");

    // Saved meanwhile: a new caption and a new name show at the next redraw.
    ListData changed = friends();
    changed.layout(1).fieldName = "Nick";
    changed.slot(1).name = "Cy";
    save(changed);
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    EXPECT_EQ(boxes.caption(1), "Nick");
    EXPECT_EQ(preview.lines()[1].substr(16, 4), "Nick");
    EXPECT_EQ(preview.lines()[3], "Cy");
    EXPECT_EQ(preview.lines()[5], "Ann             annie");
}

TEST_F(PrintWindow, RefreshFailureChangesNothing) {
    save(friends());
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    // A copy of the runs, as is the copy of the boxes below: refreshprint can change both
    // originals, so comparing them with references to themselves would prove nothing.
    const auto drawn = preview.runs();
    const PrintWindowState before = boxes;

    std::filesystem::remove(listPath());
    EXPECT_FALSE(refreshprint(boxes, ctx, w, preview));
    EXPECT_EQ(preview.runs(), drawn);
    EXPECT_EQ(boxes, before);
}

TEST_F(PrintWindow, HeaderAfterNewIsTheBareListName) {
    // Replaces the directory written by SetUp with an empty one, so the header has no path to put
    // before the list name.
    ASSERT_TRUE(writeWorkingDirectory(ctx, ""));
    w.setListName("List.lst");
    ASSERT_TRUE(saveList(ctx, "List.lst", friends()));
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    EXPECT_EQ(preview.lines()[0], "List Name = List.lst");
}

TEST_F(PrintWindow, PrintSendsTheListingAndEmptiesThePreview) {
    save(friends());
    boxes.field(1) = true;
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    const auto shown = preview.runs();
    w.status = Outcome::about(Happened::PrintFailed);
    w.status.printFault = {PrintFault::Kind::Refused, "Office", "out of paper"};

    FakePrinter printer;
    EXPECT_TRUE(printListing(boxes, ctx, w, preview, &printer));
    // The same listing, colors included, on one page with its foot.
    EXPECT_EQ(printer.printed, 1);
    ASSERT_EQ(printer.listing.pages.size(), 1u);
    std::vector<TextRun> page = printer.listing.pages[0];
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(page.back().text, "Page 1 of 1");
    page.pop_back();
    EXPECT_EQ(page.back(), (TextRun{printer.listing.frame.lines - 1, 1, Black, "Friends"}));
    page.pop_back();
    EXPECT_EQ(page, shown);
    EXPECT_TRUE(preview.runs().empty());
    EXPECT_TRUE(w.status.success());

    // Other news on the status line is not a print's to take back.
    w.status = couldNotSave("/x.lst", EACCES);
    FakePrinter again;
    EXPECT_TRUE(printListing(boxes, ctx, w, preview, &again));
    EXPECT_EQ(w.status, couldNotSave("/x.lst", EACCES));
}

TEST_F(PrintWindow, PrintFailuresAreOnTheStatusLine) {
    save(friends());
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    EXPECT_FALSE(printListing(boxes, ctx, w, preview, nullptr));
    EXPECT_EQ(w.status, Outcome::about(Happened::NoPrinter));
    EXPECT_TRUE(preview.runs().empty());

    FakePrinter broken;
    broken.fail = true;
    EXPECT_FALSE(printListing(boxes, ctx, w, preview, &broken));
    Outcome outOfPaper = Outcome::about(Happened::PrintFailed);
    outOfPaper.printFault = {PrintFault::Kind::Refused, "Office", "out of paper"};
    EXPECT_EQ(w.status, outOfPaper);
}

TEST_F(PrintWindow, PrintOfAListThatCannotBeReadTouchesNothingButSaysWhy) {
    save(friends());
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    const auto shown = preview.runs();
    std::filesystem::remove(listPath());
    FakePrinter printer;
    EXPECT_FALSE(printListing(boxes, ctx, w, preview, &printer));
    EXPECT_EQ(printer.printed, 0);
    EXPECT_EQ(preview.runs(), shown);
    // The main window's status line says why; the next step that reads the list takes it back.
    EXPECT_EQ(w.status, couldNotRead(listPath(), ENOENT));
    save(friends());
    ASSERT_TRUE(refreshprint(boxes, ctx, w, preview));
    EXPECT_TRUE(w.status.success());
}

} // namespace
} // namespace quorlyn
