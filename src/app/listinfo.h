// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The List Info window: the list's name, how many names it holds and how many aliases those
// names have, counted once when the window loads.
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <string>

namespace quorlyn {

struct ListCounts {
    int names = 0;   // slots whose name is not empty
    int aliases = 0; // non-empty aliases of those slots only
    bool operator==(const ListCounts&) const = default;
};

ListCounts countList(const ListData& list);

// The captions of lblShow(0) to lblShow(2).
struct ListInfoState {
    std::string listName;
    std::string names;
    std::string aliases;
    bool operator==(const ListInfoState&) const = default;
};

// frmListInfo Load: reads the current list; all three captions stay empty when it cannot be
// read, and the main window's status line says why.
ListInfoState loadListInfo(MainWindowState& w, const FileContext& ctx);

} // namespace quorlyn
