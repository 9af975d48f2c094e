// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a command changes the current list: Add, Delete and Rename of a name or an
// alias, OK of Fields and of Layout, and Save each give only their change. changeCurrentList
// finds the list's folder and reads the list once each, applies the change, writes the list,
// keeps the step for Undo with the bytes it read, puts a failure on the status line and, when
// the write fails, the window back as it was.
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "app/outcome.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <functional>
#include <optional>

namespace quorlyn {

// A command's change: it changes the list (read whole) and shows the change on the window.
// It gives the news for the status line once the list is written (none, or a word such as the
// list being full), or nothing when it stops before changing anything: then nothing is
// written, and the window keeps what the change did to it.
using ListEdit = std::function<std::optional<Outcome>(ListData& list, MainWindowState& w)>;

enum class ListChangeEnd {
    NotRead,    // the list could not be read whole: only the status line changed
    Stopped,    // the change gave nothing: nothing was written
    NotWritten, // the write failed: the window is as before, the status line says why
    Written,    // the list holds the change
};

// Runs EDIT on the current list. A HISTORY given gets the step KIND when the file changed.
// Save (KIND) also writes a list still to be made, and refuses a list not read whole or not
// shown whole (writableAfter, MainWindowState::notShownWhole).
ListChangeEnd changeCurrentList(MainWindowState& w, const FileContext& ctx, ListHistory* history,
                                ListStepKind kind, const ListEdit& edit);

} // namespace quorlyn
