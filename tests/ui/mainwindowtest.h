// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over a temporary folder with Friends.lst in it, as the UI tests of the
// commands use it; each test's SetUp writes the list and dir.dat it needs.
#include "core/listfile.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"

#include <gtest/gtest.h>

namespace quorlyn::testing {

class MainWindowTest : public ::testing::Test {
  protected:
    TempDir dir;
    FileContext ctx{dir.str()};
    ui::frmMain w{FileContext(dir.str())};

    std::string listPath() const { return dir / "Friends.lst"; }
    ListData stored() const {
        const LoadResult r = loadList(ctx, listPath());
        EXPECT_TRUE(r.complete());
        return r.data;
    }
};

} // namespace quorlyn::testing
