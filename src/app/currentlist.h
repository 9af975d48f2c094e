// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps nearly every command begins and ends with: find the folder of the current list
// (the one the window keeps for it, or dir.dat's when it keeps none), join it with the list
// name shown in txtListName, and read or write the whole list file there; and the one place
// where the window switches lists.
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listfile.h"

#include <optional>
#include <string>

namespace quorlyn {

// The one place the window switches lists: what belongs to a list and not to what the window
// shows is set afresh here (its FOLDER, whether it was read or is still to be made, whether it
// was shown whole) and listSerial changes, which takes the Undo history with it. The folder is
// the one the list was opened from or saved to, dir.dat's at the moment a name was typed
// (nothing when dir.dat gave none), "" for New and nothing for Close.
void switchList(MainWindowState& w, ListSwitch how, std::optional<std::string> folder);

// The folder of the current list: the window's own, or (when it keeps none) dir.dat's, read
// once. Nothing when neither gives one; NONE (when given) then gets what a command reports.
std::optional<std::string> listFolder(const FileContext& ctx, const MainWindowState& w,
                                      WriteResult* none = nullptr);

struct CurrentList {
    bool haveDirectory = false; // false: no folder (dir.dat could not be read), nothing was loaded
    std::string folder;         // the list's folder
    std::string path;           // the list path that was read
    LoadResult load;            // the outcome and the (possibly partial) list
    bool read = false;          // the file could be read: bytes holds it
    std::string bytes;          // the file as read, which Undo puts back
    WriteResult noDirectory;    // !haveDirectory: the path and why, as a command reports it
    bool complete() const { return haveDirectory && load.complete(); }
};

// Reads the current list once: the folder, then the file.
CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w);

// Writes the list at the path the current list has.
WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w,
                             const ListData& list);

// A list file that could not be read completely, the path resolved.
Outcome readFailure(const FileContext& ctx, std::string_view path, const LoadResult& load);

// The same for the current list, as a command found it: a missing dir.dat names the list
// dir.dat would have led to, and the missing file of a list New started and nothing saved
// yet is NotSavedYet.
Outcome readFailure(const FileContext& ctx, const MainWindowState& w, const CurrentList& current);

// Save and Save As after a read that does not allow writing over the list (writableAfter):
// "Could not save PATH: why the read failed".
WriteResult notReadWhole(const FileContext& ctx, const CurrentList& current);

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
