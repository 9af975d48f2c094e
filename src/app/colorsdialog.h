// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Colors dialog: five boxes, each holding a palette number for one of the list's colors.
// Its OK paints the main window and writes nothing; Save stores the colors later.
#include "app/dialogend.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include <string>

namespace quorlyn {

struct ColorsDialog {
    // The boxes top to bottom; a fresh dialog shows the Defaults texts.
    std::string txtLabelBackColor = "0";
    std::string txtLabelTextColor = "6";
    std::string txtTextboxBackColor = "1";
    std::string txtTextboxTextColor = "6";
    std::string txtBackColor = "1";

    // Fills the boxes from the colors stored in the list file (not those on the window).
    // When dir.dat or the list cannot be read the boxes keep what they hold.
    void load(const FileContext& ctx, const MainWindowState& w);
    // The Defaults texts "0", "6", "1", "6", "1"; nothing else changes.
    void defaults();
    // Reads the list again; a box that names no palette number keeps the file's color. Paints
    // the five colors onto the window in a fixed order and stops, leaving the dialog open, at
    // a color that is no 32-bit number. A list that cannot be read paints nothing.
    DialogEnd ok(const FileContext& ctx, MainWindowState& w) const;

    bool operator==(const ColorsDialog&) const = default;
};

} // namespace quorlyn
