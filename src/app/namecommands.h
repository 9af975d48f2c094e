// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Add Name, Delete Name and the Change step of Rename Name. Each reads the whole list file,
// changes it, refreshes the boxes through their setters (so the command states follow) and
// writes the whole file back. A list that cannot be read completely ends the command with
// only the status line changed: it says why. Add and Delete run as changeCurrentList
// (listchange.h), which keeps their step in the HISTORY given.
#include "app/listhistory.h"
#include "app/listchange.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include <string>

namespace quorlyn {

// Puts the current name into the lowest free slot (aliases and fields emptied), refills the
// name box and the alias box (every alias of the list), empties the nine field boxes and
// writes the list. A full list takes nothing but is still refilled and written, and the status
// line says "The list is full: it holds 100 names".
void addName(MainWindowState& w, const FileContext& ctx, ListHistory* history = nullptr);

// Frees every slot that holds the current name, refills both boxes as Add Name does and
// writes the list. The field boxes keep what they show.
void deleteName(MainWindowState& w, const FileContext& ctx, ListHistory* history = nullptr);

// What a rename's Change came to; the dialog closes on Renamed only.
enum class RenameOutcome {
    Renamed,
    NothingToRename, // the current name (or alias) is empty: free slots are not renamed
    ReadFailed,      // dir.dat or the list could not be read: only the status line says so
    WriteFailed,     // the list could not be written: only the status line changed
};

// Gives every slot that holds the current name the new name. The list is written before the
// window changes, so a failed write leaves the window as it was (but for the status line);
// on success the name box is refilled and its text becomes the new name.
RenameOutcome renameName(MainWindowState& w, const FileContext& ctx, const std::string& newName,
                         ListHistory* history = nullptr);

// What a change of the list came to, as a rename's Change tells it.
RenameOutcome renameOutcomeOf(ListChangeEnd end);

} // namespace quorlyn
