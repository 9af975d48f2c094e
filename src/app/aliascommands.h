// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Add Alias, Delete Alias and the Change step of Rename Alias. The aliases of a name are the
// alias slots of every slot that holds it, taken as one pool in slot order. None of these
// touches the name box or the field boxes. A list that cannot be read completely ends the
// command with only the status line changed, as for the name commands.
#include "app/mainwindowstate.h"
#include "app/namecommands.h"
#include "core/filecontext.h"

#include <string>

namespace quorlyn {

// Puts the current alias into the lowest free alias slot of the first slot of the current
// name that has one, refills the alias box with the name's aliases and writes the list.
// No free alias slot, or no slot of that name: nothing is taken, the rest still runs; when the
// name's slots are all full the status line says so ("Ann has 100 aliases: no more can be
// added").
void addAlias(MainWindowState& w, const FileContext& ctx, ListHistory* history = nullptr);

// Frees every alias slot of the current name that holds the current alias (the same alias
// under other names stays), refills the alias box and writes the list.
void deleteAlias(MainWindowState& w, const FileContext& ctx, ListHistory* history = nullptr);

// Gives every alias slot of the current name that holds the current alias the new alias.
// Written before the window changes, as renameName; on success the alias box is refilled
// and its text becomes the new alias.
RenameOutcome renameAlias(MainWindowState& w, const FileContext& ctx, const std::string& newAlias,
                          ListHistory* history = nullptr);

} // namespace quorlyn
