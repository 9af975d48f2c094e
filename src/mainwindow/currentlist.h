// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps nearly every command begins and ends with: read dir.dat, join its directory with
// the list name shown in txtListName, and read or write the whole list file there.
#include "mainwindow/mainwindowstate.h"
#include "storage/filecontext.h"
#include "storage/listfile.h"

#include <optional>
#include <string>

namespace quorlyn {

// listFilePath appends ".lst" unless the name ends in it; plainListPath appends nothing.
enum class PathRule { ListFile, Plain };

std::string listPath(std::string_view directory, std::string_view listName, PathRule rule);

// The working directory from dir.dat; nothing when dir.dat is missing or unreadable.
std::optional<std::string> filelocation(const FileContext& ctx);

struct CurrentList {
    bool haveDirectory = false; // false: dir.dat could not be read, nothing was loaded
    std::string path;           // the list path that was read
    LoadResult load;            // the outcome and the (possibly partial) list
    bool complete() const { return haveDirectory && load.complete(); }
};

CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w, PathRule rule);

// Reads dir.dat and the list name again, forms the same path and writes the list there.
WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w, const ListData& list,
                             PathRule rule);

// After a command wrote a file: a failure puts "Could not save PATH: REASON" on the status
// line; a success clears whatever an earlier failure left there.
void reportWrite(MainWindowState& w, const WriteResult& result);

} // namespace quorlyn
