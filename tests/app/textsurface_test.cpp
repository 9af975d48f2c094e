// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textsurface.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace quorlyn {
namespace {

using textcolor::Black;
using textcolor::Blue;
using textcolor::Red;

struct TabCase {
    const char* what;
    std::string before; // written from column 1 before the tab
    int column;
    int line; // where the tab lands
};

// Test names in CTest show the case, not its bytes.
void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.what;
}

class TabTo : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabTo, LandsOnThisLineOrTheNext) {
    const TabCase& c = GetParam();
    RecordingSurface s;
    s.write(c.before);
    s.tabTo(c.column);
    s.write("x");
    ASSERT_EQ(s.runs().size(), c.before.empty() ? 1u : 2u);
    EXPECT_EQ(s.runs().back(), (TextRun{c.line, double(c.column), Black, "x"}));
    EXPECT_EQ(s.line(), c.line);
    EXPECT_EQ(s.position(), c.column + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabTo,
    ::testing::Values(TabCase{"after 20 characters", std::string(20, 'a'), 17, 1},
                      TabCase{"after 10 characters", std::string(10, 'a'), 17, 0},
                      // Exactly at the start of the column is not beyond it.
                      TabCase{"after 16 characters", std::string(16, 'a'), 17, 0},
                      TabCase{"after 17 characters", std::string(17, 'a'), 17, 1},
                      TabCase{"at column 1", "", 30, 0},
                      // Characters, not bytes, make the columns.
                      TabCase{"after 16 two-byte characters", "éééééééééééééééé", 17, 0}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(TextSurface, TabOnAFreshLineAfterANewLine) {
    RecordingSurface s;
    s.write(std::string(40, 'a'));
    s.newLine();
    s.tabTo(17);
    s.write("x");
    EXPECT_EQ(s.runs().back(), (TextRun{1, 17.0, Black, "x"}));
}

TEST(TextSurface, RunsKeepTheColorTheyWereWrittenIn) {
    RecordingSurface s;
    s.write("Name=");
    s.setColor(Blue);
    s.write("Bob");
    s.newLine();
    s.setColor(Red);
    s.write("r");
    s.spaces(5);
    s.write("after");
    const std::vector<TextRun> expected = {{0, 1.0, Black, "Name="},
                                           {0, 6.0, Blue, "Bob"},
                                           {1, 1.0, Red, "r"},
                                           {1, 7.0, Red, "after"}};
    EXPECT_EQ(s.runs(), expected);
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"Name=Bob", "r     after"}));
}

TEST(TextSurface, ClearThenWriteStartsTopLeftInTheColorSetLast) {
    RecordingSurface s;
    s.write("one");
    s.newLine();
    s.newLine();
    s.setColor(Red);
    s.write("two");
    s.clear();
    s.write("three");
    EXPECT_EQ(s.runs(), (std::vector<TextRun>{{0, 1.0, Red, "three"}}));
}

TEST(TextSurface, LongWriteDoesNotWrapAndNewLineGoesToColumnOne) {
    RecordingSurface s;
    s.write(std::string(500, 'w'));
    EXPECT_EQ(s.line(), 0);
    s.newLine();
    s.write("next");
    EXPECT_EQ(s.runs().back(), (TextRun{1, 1.0, Black, "next"}));
}

TEST(TextSurface, NothingToWriteOrSpaceDrawsNothing) {
    RecordingSurface s;
    s.write("");
    s.spaces(0);
    s.spaces(-3);
    EXPECT_TRUE(s.runs().empty());
    EXPECT_EQ(s.position(), 1.0);
}

// A surface that shows columns 1 to 20 of lines 0 and 1, and measures a character as two
// columns, counting what it was asked to measure.
class SmallWindow : public RecordingSurface {
  public:
    mutable std::vector<std::string> measured;

  protected:
    double widthOf(std::string_view text) const override {
        measured.emplace_back(text);
        return 2.0 * static_cast<double>(text.size());
    }
    bool shows(int line, double column) const override { return line < 2 && column < 21; }
};

TEST(TextSurface, TextThatCannotBeSeenIsDrawnButNotMeasured) {
    SmallWindow s;
    s.write("abcde"); // columns 1 to 10, measured
    s.write("fghij"); // starts at 11, still seen: measured, reaches past the edge
    s.write("klm");   // starts at 21: not measured, one column a character
    EXPECT_EQ(s.position(), 24.0);
    s.newLine();
    s.newLine();
    s.write("below"); // below the bottom
    EXPECT_EQ(s.position(), 6.0);
    EXPECT_EQ(s.runs().size(), 4u); // every piece is still handed to draw
    EXPECT_EQ(s.measured, (std::vector<std::string>{"abcde", "fghij"}));
}

} // namespace
} // namespace quorlyn
