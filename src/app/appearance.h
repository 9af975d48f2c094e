// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list's appearance and the main window: its five colors, the widths of the nine field
// rows and their captions go from a list to the window (Open) and back (Save).
#include "app/mainwindowstate.h"
#include "core/listdata.h"

namespace quorlyn {

// New and Close: the default colors, widths, left edges and captions.
void applyDefaultAppearance(MainWindowState& w);

// The list's colors, in the order Open applies them: text box background and text, the
// window's background, label background and text. A color that is a text spelling no number
// stops the application there; the colors before it stay applied. False when it stopped.
bool applyListColors(WindowColors& colors, const ListColors& list);

// For fields 1..9 the label and text box widths (empty gives 0, a text the number it spells),
// then the left edge 1199.129 of all nine text boxes. A width that spells no number stops
// there, the widths before it staying applied. False when it stopped.
bool applyListWidths(MainWindowState& w, const ListData& list);

// The nine captions.
void applyListCaptions(MainWindowState& w, const ListData& list);

// Colors, widths and captions, in the order Open applies them; false when a width or
// color spelled no number, which leaves what came before it applied and the rest untouched.
bool applyListAppearance(MainWindowState& w, const ListData& list);

// What Save takes from the window: captions, widths as single-precision numbers and the
// five colors as whole numbers.
void takeAppearance(const MainWindowState& w, ListData& list);

} // namespace quorlyn
