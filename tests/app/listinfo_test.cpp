// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listinfo.h"

#include "savedlist.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorlyn {
namespace {

using testing::listWithDefaultCaptions;
using testing::SavedList;

// Checks how the names and aliases of a list are counted and what loadListInfo returns for a saved
// list. The counting cases fill a list in memory and pass it to countList, while the load cases
// first write a file through the fixture. A load that fails is expected to equal a
// default-constructed state, so its count texts are empty rather than "0".
struct CountCase {
    const char* what;
    std::function<void(ListData&)> fill;
    ListCounts expected;
};

TEST(ListInfo, CountsNamesAndTheAliasesOfNamedSlots) {
    const CountCase cases[] = {
        {"no names", [](ListData&) {}, {0, 0}},
        {"full list",
         [](ListData& d) {
             for (int i = 1; i <= kSlotCount; ++i) {
                 d.slot(i).name = "n" + std::to_string(i);
                 for (int j = 1; j <= kAliasCount; ++j)
                     d.slot(i).setAlias(j, "a");
             }
         },
         {100, 10000}},
        {"aliases of a free slot",
         [](ListData& d) {
             // Slot 5 is given aliases but no name, so its two aliases do not count. What remains
             // is one name and the single alias of slot 2, placed at the last position to show
             // that the count reaches it.
             d.slot(2).name = "Ann";
             d.slot(2).setAlias(100, "last");
             d.slot(5).setAlias(1, "orphan");
             d.slot(5).setAlias(2, "orphan");
         },
         {1, 1}},
        {"the same name twice",
         [](ListData& d) {
             d.slot(1).name = "Bob";
             d.slot(1).setAlias(3, "b");
             d.slot(100).name = "Bob";
             d.slot(100).setAlias(1, "b");
         },
         {2, 2}},
        {"a space is a name", [](ListData& d) { d.slot(7).name = " "; }, {1, 0}},
    };
    for (const CountCase& c : cases) {
        ListData d = listWithDefaultCaptions();
        c.fill(d);
        EXPECT_EQ(countList(d), c.expected) << c.what;
    }
}

class ListInfoLoad : public SavedList {};

TEST_F(ListInfoLoad, ShowsTheListNameAsTypedAndPlainNumbers) {
    ListData d = listWithDefaultCaptions();
    d.slot(3).name = "Ann";
    for (int j = 1; j <= 12; ++j)
        d.slot(3).setAlias(j, "x");
    save(d, "Friends");
    EXPECT_EQ(loadListInfo(w, ctx), (ListInfoState{"Friends", "1", "12"}));
}

TEST_F(ListInfoLoad, UnreadableListLeavesEverythingEmpty) {
    save(listWithDefaultCaptions(), "Friends");
    testing::writeBytes(pathOf("Short.lst"), "\"Ann\"\r\n");
    const char* names[] = {"Unsaved", "Short"};
    for (const char* n : names) {
        w.setListName(n);
        EXPECT_EQ(loadListInfo(w, ctx), ListInfoState{}) << n;
    }
    // Friends was saved whole above, so the removal of dir.dat is the one reason this last load
    // fails.
    w.setListName("Friends");
    std::filesystem::remove(dir / "dir.dat");
    EXPECT_EQ(loadListInfo(w, ctx), ListInfoState{});
}

} // namespace
} // namespace quorlyn
