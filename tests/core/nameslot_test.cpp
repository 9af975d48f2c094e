// SPDX-License-Identifier: GPL-3.0-or-later
// A slot's 109 texts: changing one must never disturb another, a text may be set from the
// slot itself, and two slots with the same texts are equal.
#include "core/listdata.h"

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

    s.setAlias(5, "short");
    m.aliases[4] = "short";
    s.setAlias(6, std::string(300, 'x'));
    m.aliases[5] = std::string(300, 'x');
    s.setAlias(7, "");
    m.aliases[6] = "";
    s.setAlias(8, s.alias(9)); // a longer text from this slot itself
    m.aliases[7] = m.aliases[8];
    s.setField(1, s.field(9)); // far longer, from this slot
    m.fields[0] = m.fields[8];
    s.setAlias(10, std::string_view(s.alias(10)).substr(3)); // a part of its own old text
    m.aliases[9] = m.aliases[9].substr(3);
    m.expectIn(s);
}

TEST(NameSlotTexts, EqualityIsAboutEveryText) {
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
    b.name = "Bo";
    EXPECT_NE(a, b);

    a.clear();
    EXPECT_EQ(a, NameSlot{});
}

TEST(NameSlotTexts, NumbersOutOfRangeAreRefused) {
    NameSlot s;
    EXPECT_THROW((void)s.alias(0), std::out_of_range);
    EXPECT_THROW((void)s.alias(-1), std::out_of_range);
    EXPECT_THROW((void)s.alias(kAliasCount + 1), std::out_of_range);
    EXPECT_THROW((void)s.field(0), std::out_of_range);
    EXPECT_THROW(s.setField(kFieldCount + 1, "x"), std::out_of_range);
    EXPECT_EQ(s, NameSlot{});
}

} // namespace
} // namespace quorlyn
