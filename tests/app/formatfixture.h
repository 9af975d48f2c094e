// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list file in a temporary directory, made current the way the main window sees it:
// dir.dat holds the directory and txtListName the list's name.
#include "app/currentlist.h"
#include "app/mainwindowstate.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorlyn::testing {

// A list that uses every kind of stored value, so a writer that changes more than it should
// shows in the bytes.
inline ListData busyListData() {
    ListData list = newListData();
    list.slot(1).name = "Ann";
    list.slot(1).setAlias(1, "annie");
    list.slot(1).setAlias(100, "a, b");
    list.slot(1).setField(1, "Nan");
    list.slot(37).name = "Bob \xC3\xA9"; // é
    list.slot(37).setField(9, "  spaced  ");
    list.slot(100).name = "Ann";
    list.layout(2).labelWidth = StoredValue::ofText("900.5");
    list.layout(3).textboxWidth = StoredValue::empty();
    list.layout(4).labelWidth = StoredValue::real(1000);
    list.colors.BackColor = StoredValue::ofText("255");
    list.colors.TextboxTextColor = StoredValue::empty();
    return list;
}

inline std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The layout record of field i (1..9) is line 11,000 + i.
inline std::size_t layoutLine(int i) {
    return 11000 + static_cast<std::size_t>(i) - 1;
}
constexpr std::size_t kColorsLine = 11009;

class FormatTest : public ::testing::Test {
  protected:
    TempDir dir;
    FileContext ctx{dir.str()};
    MainWindowState w;

    std::string listPath() const { return dir / "Friends.lst"; }

    // Writes the list as Friends.lst in the temporary directory and makes it current.
    void useList(const ListData& list) {
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
        w.setListName("Friends.lst");
    }
    // dir.dat names the directory, but the list was never saved.
    void useUnsavedList() {
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        w.setListName("Friends.lst");
    }
    // After a step that could not read the list: the window as it was but for the status
    // line, which says why.
    void expectOnlyToldOfTheRead(const MainWindowState& before) const {
        EXPECT_TRUE(w.status.failedRead());
        MainWindowState told = before;
        told.status = w.status;
        EXPECT_EQ(w, told);
    }
    ListData reload() const {
        const LoadResult r = loadList(ctx, listPath());
        EXPECT_TRUE(r.complete());
        return r.data;
    }
};

} // namespace quorlyn::testing
