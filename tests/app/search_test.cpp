// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search.h"

#include "savedlist.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorlyn {
namespace {

using testing::listWithDefaultCaptions;
using testing::SavedList;

// The runs of a surface as text lines, columns filled with spaces, blue parts in [brackets]
// (brackets take no column). Any color but black and blue shows as {braces}.
std::vector<std::string> shown(const RecordingSurface& s) {
    std::vector<std::string> out;
    std::vector<int> width;
    for (const TextRun& r : s.runs()) {
        if (static_cast<std::size_t>(r.line) >= out.size()) {
            out.resize(r.line + 1);
            width.resize(r.line + 1);
        }
        // Columns count from 1 and width holds the columns already filled, so the next character
        // lands at width + 1. For a run at column 30 after "Name=Sam" the width is 8, and 21
        // spaces bring it to 29.
        while (width[r.line] + 1 < r.column) {
            out[r.line] += ' ';
            ++width[r.line];
        }
        if (r.color == textcolor::Blue)
            out[r.line] += "[" + r.text + "]";
        else if (r.color == textcolor::Black)
            out[r.line] += r.text;
        else
            out[r.line] += "{" + r.text + "}";
        width[r.line] += static_cast<int>(r.text.size()); // the fixture's texts are ASCII
    }
    return out;
}

// "Name=" takes 5 columns and the 24 letters end at column 29, which leaves 30 free for the
// caption. With 25 letters column 30 is taken, so the caption has to move to the next line.
const std::string k24(24, 'n'); // "Name=" and this end right at the start of column 30
const std::string k25(25, 'p'); // one more: past it

// The values are chosen so that a looser comparison would show up: "BOB" differs from "Bob" in
// case, the two aliases of slot 2 by one space, and "Sammy" only begins with "Sam". Slots 5 and 6
// serve the cases about column 30.
ListData fixtureList() {
    ListData d = listWithDefaultCaptions();
    d.slot(1).name = "Bob";
    d.slot(2).name = "Bobby";
    d.slot(2).setField(1, "BOB");
    d.slot(2).setAlias(1, "Bob ");
    d.slot(2).setAlias(2, " Bob");
    d.slot(3).name = "Sam";
    d.slot(3).setField(5, "Sam");
    // Field 3 holds the word that is field 2's caption, so a search that also looked at captions
    // would find more than the one hit expected.
    d.slot(3).setField(3, "Age");
    d.slot(3).setAlias(2, "Sam");
    d.slot(3).setAlias(7, "Sam");
    d.slot(3).setAlias(8, "Sammy");
    d.slot(4).name = "Tom";
    // Set before field 9, yet expected after it: within a slot the hits come as name, fields,
    // aliases, each in number order.
    d.slot(4).setAlias(1, "Sam");
    d.slot(4).setField(9, "Sam");
    d.slot(5).name = k24;
    d.slot(5).setAlias(3, "fits");
    d.slot(6).name = k25;
    d.slot(6).setField(2, "pushed");
    // A freed slot whose alias stayed in the file.
    d.slot(9).setAlias(4, "ghost");
    return d;
}

// An empty lines vector means that nothing at all may be drawn, not even an empty line.
struct SearchCase {
    const char* what;
    const char* text;
    std::vector<std::string> lines;
};

// Fills up to 29 characters, so that what is appended starts at column 30: "Name=Bobby" has 10 and
// gets 19 spaces. The text must not be longer than 29, because the subtraction is unsigned and
// would wrap to a huge count.
std::string at30(const std::string& before) {
    return before + std::string(29 - before.size(), ' ');
}

const SearchCase kCases[] = {
    {"lower case finds no capitals", "bob", {}},
    {"exact name only", "Bob", {"Name=[Bob]"}},
    {"the longer name", "Bobby", {"Name=[Bobby]"}},
    {"trailing space", "Bob ", {at30("Name=Bobby") + "Alias=[Bob ]"}},
    {"leading space", " Bob", {at30("Name=Bobby") + "Alias=[ Bob]"}},
    {"name, field 5, two aliases, then the next slot",
     "Sam",
     {"Name=[Sam]", at30("Name=Sam") + "Email=[Sam]", at30("Name=Sam") + "Alias=[Sam]",
      at30("Name=Sam") + "Alias=[Sam]", at30("Name=Tom") + "Chat Type=[Sam]",
      at30("Name=Tom") + "Alias=[Sam]"}},
    {"captions are not searched", "Age", {at30("Name=Sam") + "Height=[Age]"}},
    {"name ending at column 30 keeps the line", "fits", {"Name=" + k24 + "Alias=[fits]"}},
    {"name past column 30 pushes the caption down",
     "pushed",
     {"Name=" + k25, std::string(29, ' ') + "Age=[pushed]"}},
    {"free slots are scanned too", "ghost", {at30("Name=") + "Alias=[ghost]"}},
    {"nothing equal", "Sa", {}},
};

class Search : public SavedList {};

TEST_F(Search, FindsExactlyEqualValuesInSlotOrder) {
    save(fixtureList());
    for (const SearchCase& c : kCases) {
        RecordingSurface out;
        SearchWindowState s{c.text};
        search(s, w, ctx, out);
        EXPECT_EQ(shown(out), c.lines) << c.what;
        // One value for each hit, however many lines the hits take.
        const auto hits = std::count_if(c.lines.begin(), c.lines.end(), [](const std::string& l) {
            // Only a line with a marked value counts. The "pushed" case expects two lines but one
            // hit, because its name stands alone on the first line without brackets.
            return l.find('[') != std::string::npos;
        });
        EXPECT_EQ(s.hits, hits) << c.what;
        EXPECT_EQ(s.searchText, "") << c.what;
        EXPECT_TRUE(s.focusSearchText) << c.what;
    }
}

TEST_F(Search, EveryLineStartsBlackAndEndsWithItsValue) {
    save(fixtureList());
    RecordingSurface out;
    // A search that did not set the color itself would draw its first "Name=" in red.
    out.setColor(textcolor::Red); // whatever was drawn before
    SearchWindowState s{"Sam"};
    search(s, w, ctx, out);
    // The first hit is the name itself; the second is field 5, so there the name is repeated in
    // black and only the value is blue. "Email" fills columns 30 to 34, which puts "=" at 35 and
    // the value at 36.
    const std::vector<TextRun> firstTwo = {
        {0, 1, textcolor::Black, "Name="},  {0, 6, textcolor::Blue, "Sam"},
        {1, 1, textcolor::Black, "Name="},  {1, 6, textcolor::Black, "Sam"},
        {1, 30, textcolor::Black, "Email"}, {1, 35, textcolor::Black, "="},
        {1, 36, textcolor::Blue, "Sam"}};
    // This check must end the test when it fails: the range below reaches 7 runs past begin(),
    // which a shorter vector does not have.
    ASSERT_GE(out.runs().size(), firstTwo.size());
    EXPECT_EQ(std::vector<TextRun>(out.runs().begin(), out.runs().begin() + 7), firstTwo);
    EXPECT_EQ(out.line(), 6); // after the new line that ends the last hit
}

TEST_F(Search, AnEmptyTextClearsTheResults) {
    save(fixtureList());
    RecordingSurface out;
    SearchWindowState s{"Bob"};
    search(s, w, ctx, out);
    ASSERT_EQ(out.runs().size(), 2u);
    search(s, w, ctx, out); // the box was emptied by the search before
    EXPECT_TRUE(out.runs().empty());
    EXPECT_EQ(out.line(), 0);
}

TEST_F(Search, UnreadableListKeepsThePreviousResultsAndEmptiesTheBox) {
    save(fixtureList());
    RecordingSurface out;
    SearchWindowState s{"Bob"};
    search(s, w, ctx, out);
    const std::vector<TextRun> before = out.runs();

    struct Case {
        const char* what;
        void (*breakIt)(Search&);
    };
    // The faults are not undone between cases, so their order matters: the first two need dir.dat
    // to find the list's folder, and its removal comes last.
    const Case cases[] = {
        {"a list never saved", [](Search& t) { t.w.setListName("Unsaved"); }},
        {"a list that ends early",
         [](Search& t) {
             t.w.setListName("Short");
             testing::writeBytes(t.pathOf("Short.lst"), "\"Bob\"\r\n\"\"\r\n");
         }},
        {"no dir.dat", [](Search& t) { std::filesystem::remove(t.dir / "dir.dat"); }},
    };
    for (const Case& c : cases) {
        c.breakIt(*this);
        // A fresh state for each case, because the search before has emptied its text.
        SearchWindowState again{"Bob"};
        search(again, w, ctx, out);
        EXPECT_EQ(out.runs(), before) << c.what;
        EXPECT_EQ(again.hits, -1) << c.what; // nothing was counted
        EXPECT_EQ(again.searchText, "") << c.what;
        EXPECT_TRUE(again.focusSearchText) << c.what;
    }
}

TEST_F(Search, FindsTheListFileLikeTheOtherCommands) {
    // Shown without ".lst", the list lives in Friends.lst; a file named just Friends is not it.
    ListData decoy = listWithDefaultCaptions();
    decoy.slot(1).name = "Decoy";
    // Written under the list name just as the window will show it, so a search that opened that
    // name unchanged would read this file.
    ASSERT_TRUE(saveList(ctx, pathOf("Friends"), decoy));
    save(fixtureList(), "Friends");
    RecordingSurface out;
    SearchWindowState s{"Bob"};
    search(s, w, ctx, out);
    EXPECT_EQ(shown(out), std::vector<std::string>{"Name=[Bob]"});
    // Typed again, since the first search emptied the box. That nothing is left afterwards also
    // shows that a search without hits removes the earlier results.
    s.searchText = "Decoy";
    search(s, w, ctx, out);
    EXPECT_TRUE(out.runs().empty());
}

TEST_F(Search, ReadsTheFileNotTheWindow) {
    save(fixtureList());
    w.field(1).text = "Typed but not saved";
    RecordingSurface out;
    SearchWindowState s{"Typed but not saved"};
    search(s, w, ctx, out);
    EXPECT_TRUE(out.runs().empty());
}

} // namespace
} // namespace quorlyn
