// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of a user's actions on the real main window, and of other programs' on its
// files, each checked after every step against the model of what the window and the disk
// must hold. A failure prints the shortest sequence found as the steps a user takes; each
// fault found so stays below as a fixed sequence.
#include "actions.h"

#include <gtest/gtest.h>

#include <rapidcheck/gtest.h>

#include <sstream>

namespace quorlyn::model {
namespace {

// The model's encoder against the file format's own worked example: the list Save writes
// right after New, and where a slot's records lie.
TEST(ModelEncoder, WritesTheDocumentedBytes) {
    const std::string bytes = encode(freshList());
    EXPECT_EQ(bytes.size(), 44301u);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 11010u);
    EXPECT_EQ(lines[0], "\"\"");
    EXPECT_EQ(lines[11000], "854.379,3012.811,\"Nickname\"");
    EXPECT_EQ(lines[11003], "854.379,1214.118,\"Phone #\"");
    EXPECT_EQ(lines[11008], "854.379,3012.811,\"Chat Type\"");
    EXPECT_EQ(lines[11009], "-2147483633,-2147483630,16777215,16777215,-2147483630");

    List l = freshList();
    l.slot[0].name = "Ann";
    l.slot[0].aliases[0] = "annie";
    l.slot[0].fields[0] = "Caf\xC3\xA9";
    l.slot[1].name = "Bob";
    const std::string b = encode(l);
    EXPECT_EQ(b.substr(0, 16), "\"Ann\"\r\n\"annie\"\r\n");
    EXPECT_NE(b.find("\"\"\r\n\"Caf\xE9\"\r\n\"\"\r\n"), std::string::npos);
    // Slot 2 begins on line 111.
    std::size_t at = 0;
    for (int line = 1; line < 111; ++line)
        at = b.find("\r\n", at) + 2;
    EXPECT_EQ(b.substr(at, 7), "\"Bob\"\r\n");
    EXPECT_EQ(widthText(854.37915f), "854.3792");
    EXPECT_EQ(widthText(0.0f), "0");
}

RC_GTEST_PROP(MainWindowModel, EveryStepLeavesWindowAndDiskAsTheModelSays, ()) {
    const Model start = initialModel();
    const Sequence steps = *sequences(start);
    Sut sut(start);
    sut.check(start);
    rc::state::runAll(steps, start, sut);
}

// Each fault the sequences found, as the shortest sequence that showed it.
TEST(MainWindowModel, FoundFaultsStayMended) {
    for (const Regression& r : regressions()) {
        if (r.open && pending(*r.open)) {
            std::cout << "[ skipped ] " << r.what << ": open fault (" << pendingName(*r.open)
                      << ")\n";
            continue;
        }
        const std::string failure = runSequence(r.steps);
        if (!failure.empty()) ADD_FAILURE() << r.what << ", " << failure;
    }
}

} // namespace
} // namespace quorlyn::model
