// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Layout dialog: the widths of the nine field captions and text boxes, in layout units.
// Its OK forces each width into its limits, applies the widths to the main window and writes
// them into the list file at once, as the texts typed.
#include "app/dialogend.h"
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include <array>
#include <optional>
#include <string>

namespace quorlyn {

constexpr double kLabelSizeSmallest = 250;
constexpr double kLabelSizeLargest = 1050; // a caption then still ends left of the boxes
constexpr double kTextboxSizeSmallest = 250;
constexpr double kTextboxSizeLargest = 7000;

// The caption beside each row: both default sizes with four blanks between them.
std::string defaultSizesCaption(int field);

// Reads the box text as a number; below `smallest` the text becomes `smallest` in decimal,
// then, read again, above `largest` it becomes `largest`. A value equal to a limit stays as
// typed; a number too large for a double counts as beyond the limit of its sign. False (and
// the text untouched) when the text is not a number.
bool clampSizeText(std::string& box, double smallest, double largest);

struct LayoutDialog {
    // txtLabelSize(0..8) and txtTextboxSize(0..8) for fields 1 to 9; a fresh dialog shows the
    // default sizes.
    std::array<std::string, kFieldCount> txtLabelSize = defaultLabelSizes();
    std::array<std::string, kFieldCount> txtTextboxSize = defaultTextboxSizes();

    // What Defaults puts into the boxes: the whole-number parts of the default widths.
    static std::array<std::string, kFieldCount> defaultLabelSizes();
    static std::array<std::string, kFieldCount> defaultTextboxSizes();

    // Fills the boxes with the whole-number parts of the widths stored in the list file (a
    // width stored as a text is read as the number it spells). When dir.dat or the list
    // cannot be read the boxes keep what they hold; a width that spells no number stops the
    // filling there.
    void load(const FileContext& ctx, const MainWindowState& w);
    // The default sizes; nothing else changes.
    void defaults();
    // The box at which the last OK stopped because its text is not a number.
    struct Box {
        int field = 0;        // 1..9
        bool textbox = false; // txtTextboxSize, else txtLabelSize
        bool operator==(const Box&) const = default;
    };
    std::optional<Box> notANumber;

    // Reads the list again (nothing changes when it cannot be read), forces every box into
    // its limits field by field (the corrections show in the boxes; a box that is not a number
    // stops here with nothing applied or written, and notANumber names it), stores the box texts as
    // the widths, sets the eighteen widths on the window and writes the list. A failed write (on
    // the status line) puts the window back as it was and leaves the dialog open.
    DialogEnd ok(const FileContext& ctx, MainWindowState& w, ListHistory* history = nullptr);

    bool operator==(const LayoutDialog&) const = default;
};

} // namespace quorlyn
