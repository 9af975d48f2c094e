// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list saved in a temporary directory that dir.dat names, and a main window showing it:
// what the tools read when they run.
#include "app/mainwindowstate.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace quorlyn::testing {

// An empty list with the designed field captions.
inline ListData listWithDefaultCaptions() {
    ListData d;
    for (int k = 1; k <= kFieldCount; ++k)
        d.layout(k).fieldName = kDefaultCaptions[k - 1];
    return d;
}

class SavedList : public ::testing::Test {
  public:
    TempDir dir;
    FileContext ctx{dir.str()};
    MainWindowState w;
    std::string directory = withSeparator(dir.str()); // what dir.dat holds

    // Saves the list as NAME.lst in the directory, names that directory in dir.dat and
    // shows the list name as typed.
    void save(const ListData& list, const std::string& listName = "Friends") {
        ASSERT_TRUE(writeWorkingDirectory(ctx, directory));
        ASSERT_TRUE(saveList(ctx, listFilePath(directory, listName), list));
        w.setListName(listName);
    }
    std::string pathOf(const std::string& file) const { return directory + file; }
};

} // namespace quorlyn::testing
