// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colorsdialog.h"

#include "app/palette.h"
#include "app/appearance.h"
#include "app/currentlist.h"

namespace quorlyn {

void ColorsDialog::load(const FileContext& ctx, const MainWindowState& w) {
    const CurrentList current = loadCurrentList(ctx, w);
    if (!current.complete()) return;
    const ListColors& c = current.load.data.colors;
    txtLabelBackColor = paletteTextOf(c.LabelBackColor);
    txtLabelTextColor = paletteTextOf(c.LabelTextColor);
    txtTextboxBackColor = paletteTextOf(c.TextboxBackColor);
    txtTextboxTextColor = paletteTextOf(c.TextboxTextColor);
    txtBackColor = paletteTextOf(c.BackColor);
}

void ColorsDialog::defaults() {
    *this = ColorsDialog{};
}

DialogEnd ColorsDialog::ok(const FileContext& ctx, MainWindowState& w) const {
    const CurrentList current = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, current)) return DialogEnd::StayOpen;
    ListColors c = current.load.data.colors;
    c.TextboxBackColor = colorFromPaletteText(txtTextboxBackColor, c.TextboxBackColor);
    c.TextboxTextColor = colorFromPaletteText(txtTextboxTextColor, c.TextboxTextColor);
    c.LabelBackColor = colorFromPaletteText(txtLabelBackColor, c.LabelBackColor);
    c.LabelTextColor = colorFromPaletteText(txtLabelTextColor, c.LabelTextColor);
    c.BackColor = colorFromPaletteText(txtBackColor, c.BackColor);

    // Painted in the order Open paints a list's colors; a color that is no 32-bit number
    // stops the painting there, and what was painted before it stays.
    if (!applyListColors(w.colors, c)) return DialogEnd::StayOpen;
    return DialogEnd::Close;
}

} // namespace quorlyn
