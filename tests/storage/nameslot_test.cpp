// SPDX-License-Identifier: GPL-3.0-or-later
// A slot keeps its 109 texts in one buffer; changing one must never disturb another, and two
// slots with the same texts are equal however their buffers came about.
#include "storage/listdata.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorlyn {
namespace {

// What the slot should hold, kept beside it as plain strings.
struct Model {
    std::vector<std::string> aliases = std::vector<std::string>(kAliasCount);
    std::vector<std::string> fields = std::vector<std::string>(kFieldCount);
    void expectIn(const NameSlot& s) const {
        for (int j = 1; j <= kAliasCount; ++j)
            ASSERT_EQ(s.alias(j), aliases[j - 1]) << "alias " << j;
        for (int k = 1; k <= kFieldCount; ++k)
            ASSERT_EQ(s.field(k), fields[k - 1]) << "field " << k;
    }
};

TEST(NameSlotTexts, ChangesShrinkingGrowingAndFromItselfLeaveTheOthersAlone) {
    NameSlot s;
    Model m;
    for (int j = 1; j <= kAliasCount; ++j) {
        s.setAlias(j, "alias number " + std::to_string(j));
        m.aliases[j - 1] = "alias number " + std::to_string(j);
    }
    for (int k = 1; k <= kFieldCount; ++k) {
        s.setField(k, std::string(k * 10, char('a' + k)));
        m.fields[k - 1] = std::string(k * 10, char('a' + k));
    }
    m.expectIn(s);

    s.setAlias(5, "short"); // in place
    m.aliases[4] = "short";
    s.setAlias(6, std::string(300, 'x')); // grows the buffer
    m.aliases[5] = std::string(300, 'x');
    s.setAlias(7, "");
    m.aliases[6] = "";
    s.setAlias(8, s.alias(9)); // a longer text from this slot itself
    m.aliases[7] = m.aliases[8];
    s.setField(1, s.field(9)); // far longer, from this slot, while the buffer grows
    m.fields[0] = m.fields[8];
    s.setAlias(10, s.alias(10).substr(3)); // a part of its own old text
    m.aliases[9] = m.aliases[9].substr(3);
    m.expectIn(s);

    // Many changes in a row: what no text uses any more is given back now and then.
    for (int round = 0; round < 2000; ++round) {
        const int j = 1 + round % kAliasCount;
        const std::string t(static_cast<std::size_t>(round % 70), char('A' + round % 26));
        s.setAlias(j, t);
        m.aliases[j - 1] = t;
    }
    m.expectIn(s);
}

TEST(NameSlotTexts, EqualityIsAboutTextsNotTheBuffer) {
    NameSlot a, b;
    a.name = b.name = "Ann";
    a.setAlias(1, "a very long alias that will be replaced");
    a.setAlias(1, "ann");
    b.setAlias(1, "ann");
    EXPECT_EQ(a, b);
    b.setField(9, "x");
    EXPECT_NE(a, b);
    b.setField(9, "");
    EXPECT_EQ(a, b);

    NameSlot read; // as the reader fills a slot, from texts elsewhere
    read.name = "Ann";
    const std::vector<std::string_view> texts = {"ann"};
    read.assignTexts(texts);
    EXPECT_EQ(read, a);

    a.clear();
    EXPECT_EQ(a, NameSlot{});
}

TEST(NameSlotTexts, WhatCannotBeHeldIsRefusedAndLeavesNothingBroken) {
    NameSlot s;
    EXPECT_THROW((void)s.alias(0), std::out_of_range);
    EXPECT_THROW((void)s.alias(kAliasCount + 1), std::out_of_range);
    EXPECT_THROW((void)s.field(0), std::out_of_range);
    EXPECT_THROW(s.setField(kFieldCount + 1, "x"), std::out_of_range);
    const std::vector<std::string_view> tooMany(NameSlot::kTextCount + 1, "x");
    EXPECT_THROW(s.assignTexts(tooMany), std::out_of_range);

    // Texts said to lie in a region they do not lie in are refused, and leave no text behind.
    const std::string region = "\"ann\"\r\n\"bea\"\r\n";
    const std::string elsewhere = "somewhere else";
    const std::vector<std::string_view> outside = {std::string_view(region).substr(1, 3),
                                                   elsewhere};
    s.setAlias(1, "kept?");
    EXPECT_THROW(s.assignTexts(region, outside, true), std::invalid_argument);
    EXPECT_EQ(s, NameSlot{});
    const std::vector<std::string_view> inside = {std::string_view(region).substr(1, 3),
                                                  std::string_view(region).substr(8, 3)};
    s.assignTexts(region, inside, true);
    EXPECT_EQ(s.alias(1), "ann");
    EXPECT_EQ(s.alias(2), "bea");
    EXPECT_EQ(s.alias(3), "");
}

} // namespace
} // namespace quorlyn
