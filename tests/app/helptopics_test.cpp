// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helptopics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorlyn {
namespace {

// What each topic must show: its heading, its section headings in order, and its warning
// lines exactly as they are worded.
struct TopicCase {
    int topic;
    std::string heading;
    std::vector<std::string> sections;
    std::vector<std::string> warnings;
};

// Test names in CTest show the topic, not the bytes of the case.
void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << "topic " << c.topic;
}

const TopicCase kTopics[] = {
    {1,
     "LIST FILE USAGE:",
     {"Creating a New File:", "Opening a File:", "Clearing the list form:", "Saving a File:",
      "Saving a File as Text:", "Printing a File:"},
     {"The file won't technically exist until you save it.",
      "Be sure to save the file each time after you change", "any data in the fields."}},
    {2,
     "EDITING LIST DATA:",
     {"Modifing Field Data:", "Adding a Name:", "Deleting a Name:", "Renaming a Name:",
      "Changing Alias':", "Undoing a Change:"},
     {"Adding duplicate names may cause list problems."}},
    {3,
     "LIST FORMATTING:",
     {"Changing Colors:", "Changing Field Names:", "Changing the Layout:"},
     {"You must save the file yourself to keep your color changes.",
      "Any field changes made automatically save.", "Any layout changes made automatically save."}},
    {4, "USING THE TOOLS:", {"List Information:", "The Search Feature:"}, {}},
    {5, "TERMS:", {"Alias:", "Field:", "Form:", "Label:", "Name:", "Textbox:"}, {}},
};

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class HelpTopicDrawing : public ::testing::TestWithParam<TopicCase> {};

// Reads the recorded runs back line by line, the way the window shows them.
TEST_P(HelpTopicDrawing, DrawsHeadingSectionsAndBodyInTheirColors) {
    const TopicCase& c = GetParam();
    RecordingSurface s;
    drawHelpTopic(s, c.topic);

    std::map<int, std::vector<TextRun>> byLine;
    for (const TextRun& r : s.runs())
        byLine[r.line].push_back(r);
    for (const auto& [line, runs] : byLine)
        ASSERT_EQ(runs.size(), 1u) << "line " << line;
    auto at = [&](int line) -> const TextRun* {
        auto it = byLine.find(line);
        return it == byLine.end() ? nullptr : &it->second.front();
    };

    ASSERT_NE(at(0), nullptr);
    EXPECT_EQ(*at(0), (TextRun{0, 1.0, textcolor::Blue, c.heading}));
    EXPECT_EQ(at(1), nullptr) << "an empty line follows the heading";

    int line = 2;
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(at(line), nullptr) << "one empty line before " << c.sections[i];
            ++line;
        }
        ASSERT_NE(at(line), nullptr) << c.sections[i];
        EXPECT_EQ(*at(line), (TextRun{line, 1.0, textcolor::Blue, c.sections[i]}));
        ++line;
        int body = 0;
        for (; at(line) && at(line)->color != textcolor::Blue; ++line, ++body) {
            const TextRun& r = *at(line);
            EXPECT_DOUBLE_EQ(r.column, 1.0 + kHelpIndent) << r.text;
            EXPECT_LE(characters(r.text), kHelpLineLength) << r.text;
            EXPECT_NE(r.text.front(), ' ') << r.text;
            ASSERT_TRUE(r.color == textcolor::Black || r.color == textcolor::Red) << r.text;
            if (r.color == textcolor::Red) warnings.push_back(r.text);
        }
        EXPECT_GT(body, 0) << c.sections[i] << " has body lines";
    }
    EXPECT_EQ(warnings, c.warnings);
    // Everything drawn was read, and the last body line's new line is the last move: no empty
    // line follows the last section.
    EXPECT_EQ(byLine.rbegin()->first, line - 1);
    EXPECT_EQ(s.line(), line);
    EXPECT_EQ(helpTopicLineCount(c.topic), line);
    EXPECT_EQ(static_cast<int>(s.lines().size()), line);
}

// A click on a topic button clears first, so a topic shown twice, or after another topic or
// after stray text, is drawn once from the top.
TEST_P(HelpTopicDrawing, DrawsOnceFromTheTopWhateverWasShown) {
    const int n = GetParam().topic;
    RecordingSurface alone;
    drawHelpTopic(alone, n);

    RecordingSurface twice;
    drawHelpTopic(twice, n);
    drawHelpTopic(twice, n);
    EXPECT_EQ(twice.runs(), alone.runs());

    RecordingSurface afterOther;
    afterOther.setColor(textcolor::Red);
    afterOther.write("left over");
    afterOther.newLine();
    drawHelpTopic(afterOther, n % kHelpTopicCount + 1);
    drawHelpTopic(afterOther, n);
    EXPECT_EQ(afterOther.runs(), alone.runs());
    EXPECT_EQ(afterOther.line(), alone.line());
}

INSTANTIATE_TEST_SUITE_P(AllTopics, HelpTopicDrawing, ::testing::ValuesIn(kTopics),
                         [](const auto& info) {
                             return "Topic" + std::to_string(info.param.topic);
                         });

TEST(HelpTopics, ButtonsCarryTheirTopicsNames) {
    const char* captions[] = {"List File Usage", "Editing List Data", "List Formatting",
                              "Using the Tools", "Terms"};
    for (int n = 1; n <= kHelpTopicCount; ++n)
        EXPECT_EQ(std::string_view(helpTopic(n).button), captions[n - 1]);
    EXPECT_THROW(helpTopic(0), std::out_of_range);
    EXPECT_THROW(helpTopic(kHelpTopicCount + 1), std::out_of_range);
}

// A translation breaks its paragraphs into lines of its own: the topic is drawn and counted
// with the translation's lines, however many there are.
TEST(HelpTopics, ATranslationBreaksItsOwnLines) {
    setTranslator([](const char*, const char* text) {
        const std::string t(text);
        return t == "Choose New from the File menu. It clears the window and\n"
                    "gives the new list the default name List.lst."
                   ? std::string("one\ntwo\nthree")
                   : t;
    });
    RecordingSurface s;
    drawHelpTopic(s, 1);
    const int lines = helpTopicLineCount(1);
    setTranslator(nullptr);

    EXPECT_EQ(lines, helpTopicLineCount(1) + 1);
    EXPECT_EQ(static_cast<int>(s.lines().size()), lines);
    std::vector<std::string> body;
    for (const TextRun& r : s.runs())
        if (r.line >= 3 && r.line <= 6) body.push_back(r.text);
    EXPECT_EQ(body,
              (std::vector<std::string>{"one", "two", "three",
                                        "The file won't technically exist until you save it."}));
}

} // namespace
} // namespace quorlyn
