// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps nearly every command begins and ends with: read dir.dat, join its directory with
// the list name shown in txtListName, and read or write the whole list file there.
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listfile.h"

#include <optional>
#include <string>

namespace quorlyn {

// The working directory from dir.dat; nothing when dir.dat is missing or unreadable.
std::optional<std::string> filelocation(const FileContext& ctx);

struct CurrentList {
    bool haveDirectory = false; // false: dir.dat could not be read, nothing was loaded
    std::string path;           // the list path that was read
    LoadResult load;            // the outcome and the (possibly partial) list
    bool complete() const { return haveDirectory && load.complete(); }
};

CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w);

// What a command that finds no working directory reports: the list's path, dir.dat being
// unreadable, or, when dir.dat names a folder that has gone (which counts as no dir.dat), the
// path in that folder with the system's errno.
WriteResult noWorkingDirectory(const FileContext& ctx, const MainWindowState& w);

// Reads dir.dat and the list name again, forms the same path and writes the list there.
WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w,
                             const ListData& list);

// A list file that could not be read completely, the path resolved.
Outcome readFailure(const FileContext& ctx, std::string_view path, const LoadResult& load);

// The same for the current list, as a command found it: a missing dir.dat names the list
// dir.dat would have led to, and the missing file of a list New started and nothing saved
// yet is NotSavedYet.
Outcome readFailure(const FileContext& ctx, const MainWindowState& w, const CurrentList& current);

// Whether Save and Save As may write over the current list after this read of it: after a
// complete read, and when the file is missing and this window never read it (a list New
// started, or a name typed for a list to be made). A list that ends early, cannot be read or
// has gone since the window read it is not written over: nothing would be left of what the
// read did not get.
bool writableAfter(const MainWindowState& w, const CurrentList& current);

// After a command read the current list: one that could not be read completely puts why on
// the status line and gives false. A complete read gives true, marks the list as seen
// (listSeen) and takes back what an earlier failed read said; other news stays (a write
// reports itself).
bool reportRead(MainWindowState& w, const FileContext& ctx, const CurrentList& current);

// After a command wrote a file: a failure goes on the status line; a success clears whatever
// an earlier failure left there.
void reportWrite(MainWindowState& w, const WriteResult& result);
// The same for a command that showed its change before writing it: a failure first puts the
// window back as it was BEFORE the command, so that it shows what the file holds and keeps
// what was typed.
void reportWrite(MainWindowState& w, const MainWindowState& before, const WriteResult& result);

} // namespace quorlyn
