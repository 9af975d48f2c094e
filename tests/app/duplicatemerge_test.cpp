// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/duplicatemerge.h"

#include "app/savedfields.h"
#include "listfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorlyn {
namespace {

using testing::giveAliases;
using testing::listOf;
using testing::readBytes;

// Ann Smith twice and ann smith once, with aliases and fields partly the same.
std::unique_ptr<ListData> annThreeTimes() {
    // The names fill slots 1 to 4 in order, so slots 1, 3 and 4 are the duplicates, and slot 2,
    // Bob, must come through a merge untouched.
    auto d = std::make_unique<ListData>(listOf({"Ann Smith", "Bob", "ann smith", "Ann Smith"}));
    // The empty text leaves alias 1 free, so a merge has a gap to close as well as repeated
    // aliases to drop.
    giveAliases(d->slot(1), {"", "annie", "as"});
    giveAliases(d->slot(3), {"as", "nan"});
    giveAliases(d->slot(4), {"annie", "smithy", "smithy"});
    d->slot(1).setField(1, "12 Hill St");
    d->slot(4).setField(1, "12 Hill St");      // equal: taken
    d->slot(3).setField(2, "ann@example.org"); // one text, the others empty: taken
    d->slot(1).setField(3, "555 1234");
    d->slot(4).setField(3, "555 9876"); // differ: picked
    d->slot(3).setField(9, "met at work");
    d->slot(4).setField(9, "cousin"); // differ: joined
    d->slot(2).setField(1, "Bob's");
    return d;
}

TEST(MergeSlots, UnitesAliasesAndTakesThePickedFields) {
    auto d = annThreeTimes();
    // Fields 1 and 2 need no pick: field 1 has the same text in slots 1 and 4, and field 2 has a
    // text in slot 3 alone.
    EXPECT_EQ(fieldsToPick(*d, std::vector<int>{1, 3, 4}), (std::vector<int>{3, 9}));
    MergePlan plan{{1, 3, 4}};
    // A pick is a position in the plan's slots counted from 0, not a slot number: in {1, 3, 4},
    // position 2 is slot 4.
    plan.pick(3) = 2; // slot 4's phone
    plan.pick(9) = kJoinTexts;
    ASSERT_EQ(mergeSlots(*d, plan), MergeRefusal::None);

    // Slots 3 and 4 end up free. Slot 4's name gives no alias because it equals the kept name,
    // while slot 3's differs in case and so becomes one.
    ListData want = listOf({"Ann Smith", "Bob"});
    // The first's aliases in order, then the others' not yet held, the alike name among them.
    giveAliases(want.slot(1), {"annie", "as", "ann smith", "nan", "smithy"});
    want.slot(1).setField(1, "12 Hill St");
    want.slot(1).setField(2, "ann@example.org");
    want.slot(1).setField(3, "555 9876");
    want.slot(1).setField(9, "met at work; cousin");
    want.slot(2).setField(1, "Bob's");
    EXPECT_EQ(encodeList(*d), encodeList(want));
}

TEST(MergeSlots, RefusesWhatItCannotDoAndChangesNothing) {
    const auto original = annThreeTimes();
    // The list fills slots 1 to 4, so slot 5 is free. Slots 1 and 4 hold different texts in field
    // 3, which is enough for NoPick.
    const struct {
        const char* what;
        MergePlan plan;
        MergeRefusal refusal;
    } cases[] = {
        {"one slot", MergePlan{{1}}, MergeRefusal::TooFewSlots},
        {"a slot twice", MergePlan{{1, 1}}, MergeRefusal::TooFewSlots},
        {"a free slot", MergePlan{{1, 5}}, MergeRefusal::TooFewSlots},
        {"out of range", MergePlan{{1, 101}}, MergeRefusal::TooFewSlots},
        {"no pick for a field that differs", MergePlan{{1, 4}}, MergeRefusal::NoPick},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so a change made by one cannot carry over into the
        // next.
        auto d = std::make_unique<ListData>(*original);
        EXPECT_EQ(mergeSlots(*d, c.plan), c.refusal) << c.what;
        EXPECT_TRUE(*d == *original) << c.what;
    }
    // 60 and 60 different aliases do not fit in one slot.
    auto d = std::make_unique<ListData>(listOf({"A", "A"}));
    // Both names are "A" and add no alias, so the merged slot would need 60 + 60 = 120 aliases,
    // the number handed back through count.
    for (int j = 1; j <= 60; ++j) {
        d->slot(1).setAlias(j, "x" + std::to_string(j));
        d->slot(2).setAlias(j, "y" + std::to_string(j));
    }
    const ListData before = *d;
    int count = 0;
    EXPECT_EQ(mergeSlots(*d, MergePlan{{1, 2}}, &count), MergeRefusal::TooManyAliases);
    EXPECT_EQ(count, 120);
    EXPECT_TRUE(*d == before);
}

class MergeDuplicates : public ::testing::Test, public testing::CommandWindow {};

TEST_F(MergeDuplicates, WritesOnceAsOneUndoStepThatPutsTheBytesBack) {
    const auto list = annThreeTimes();
    show(*list, "");
    const std::string before = readBytes(file());
    ListHistory history;
    MergePlan plan{{1, 4}};
    // Position 0 is slot 1 and position 1 is slot 4, so the phone stays 555 1234 and field 9
    // becomes "cousin", which only slot 4 has.
    plan.pick(3) = 0;
    plan.pick(9) = 1;
    ASSERT_EQ(mergeDuplicates(w, ctx, &history, *list, plan), ListChangeEnd::Written);

    // The expected list comes from mergeSlots itself, whose result the tests above spell out. What
    // is checked here is that the same result reaches the file, the window and the history.
    auto want = std::make_unique<ListData>(*list);
    ASSERT_EQ(mergeSlots(*want, plan), MergeRefusal::None);
    expectFile(*want);
    EXPECT_EQ(w.status.what, Happened::Merged);
    EXPECT_EQ(w.status.detail, "Ann Smith");
    EXPECT_EQ(w.status.count, 2);
    EXPECT_EQ(w.nameText(), "Ann Smith");
    EXPECT_EQ(history.undoSteps(), 1u);
    EXPECT_EQ(history.undoStep(), ListStepKind::MergeDuplicates);

    SavedFields saved;
    ASSERT_TRUE(history.undo(w, ctx, saved));
    EXPECT_TRUE(readBytes(file()) == before);
}

TEST_F(MergeDuplicates, IsRefusedWhenTheListChangedSinceItWasRead) {
    const auto list = annThreeTimes();
    show(*list, "");
    // Another program adds a name after the duplicates were found.
    auto changed = std::make_unique<ListData>(*list);
    // Slot 10 is not among the plan's slots, yet the merge must stop, because the file no longer
    // matches the list passed in.
    changed->slot(10).name = "Carl";
    ASSERT_TRUE(saveList(ctx, file(), *changed));
    const std::string onDisk = readBytes(file());
    ListHistory history;
    MergePlan plan{{1, 4}};
    plan.pick(3) = 0;
    plan.pick(9) = 0;
    EXPECT_EQ(mergeDuplicates(w, ctx, &history, *list, plan), ListChangeEnd::Stopped);
    EXPECT_EQ(w.status, Outcome::about(Happened::ChangedSinceRead));
    EXPECT_TRUE(readBytes(file()) == onDisk);
    // A stopped merge leaves no step behind, or an undo would put back bytes for a change that was
    // not made.
    EXPECT_FALSE(history.canUndo());
}

} // namespace
} // namespace quorlyn
