// SPDX-License-Identifier: GPL-3.0-or-later
// A slot's texts: two slots with the same texts are equal, and numbers out of range are
// refused.
#include "core/listdata.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorlyn {
namespace {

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
