// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Fields dialog: the nine field names of the list. Its OK shows them as the captions of
// the main window and writes the list file at once.
#include "app/dialogend.h"
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include <array>
#include <string>

namespace quorlyn {

struct FieldsDialog {
    // txtNewValues(0) .. txtNewValues(8) for fields 1 to 9; a fresh dialog shows the defaults.
    std::array<std::string, kFieldCount> txtNewValues = defaultNames();

    static std::array<std::string, kFieldCount> defaultNames();

    // Fills the boxes from the names stored in the list file. When dir.dat or the list cannot
    // be read the boxes keep what they hold.
    void load(const FileContext& ctx, const MainWindowState& w);
    // The nine default names; nothing else changes.
    void defaults();
    // Reads the list again, takes the nine texts exactly as typed as its field names, shows
    // them on the window and writes the list back with everything else as read. A list that
    // cannot be read changes nothing; a failed write (on the status line) leaves the new
    // captions on the window and the dialog open.
    DialogEnd ok(const FileContext& ctx, MainWindowState& w, ListHistory* history = nullptr) const;

    bool operator==(const FieldsDialog&) const = default;
};

} // namespace quorlyn
