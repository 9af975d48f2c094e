/*
 * Moves five colors between the current list's file, the dialog's text fields and the window
 * state. Loading turns the stored values into palette text; confirming reads the file afresh,
 * turns the text back into stored values and paints them into w.colors. The list file is not
 * written here. Both directions give up when the list cannot be read completely.
 */
#include "format/colorsdialog.h"

#include "format/palette.h"
#include "mainwindow/currentlist.h"

#include <utility>

namespace quorlyn {

void ColorsDialog::load(const FileContext& ctx, const MainWindowState& w) {
    const CurrentList current = loadCurrentList(ctx, w, PathRule::ListFile);
    // A partly read list fills nothing in: the fields keep what they held.
    if (!current.complete()) return;
    const ListColors& c = current.load.data.colors;
    txtLabelBackColor = paletteTextOf(c.LabelBackColor);
    txtLabelTextColor = paletteTextOf(c.LabelTextColor);
    txtTextboxBackColor = paletteTextOf(c.TextboxBackColor);
    txtTextboxTextColor = paletteTextOf(c.TextboxTextColor);
    txtBackColor = paletteTextOf(c.BackColor);
}

// Resets the fields alone; the window keeps its colors until ok runs.
void ColorsDialog::defaults() {
    *this = ColorsDialog{};
}

DialogEnd ColorsDialog::ok(const FileContext& ctx, MainWindowState& w) const {
    const CurrentList current = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!current.complete()) return DialogEnd::StayOpen;
    ListColors c = current.load.data.colors;
    c.TextboxBackColor = colorFromPaletteText(txtTextboxBackColor, c.TextboxBackColor);
    c.TextboxTextColor = colorFromPaletteText(txtTextboxTextColor, c.TextboxTextColor);
    c.LabelBackColor = colorFromPaletteText(txtLabelBackColor, c.LabelBackColor);
    c.LabelTextColor = colorFromPaletteText(txtLabelTextColor, c.LabelTextColor);
    c.BackColor = colorFromPaletteText(txtBackColor, c.BackColor);

    // Painted one group after another; a color that is no 32-bit number stops the painting
    // there, and what was painted before it stays.
    const std::pair<const StoredValue*, std::int32_t WindowColors::*> order[] = {
        {&c.TextboxBackColor, &WindowColors::textboxBack},
        {&c.TextboxTextColor, &WindowColors::textboxText},
        {&c.BackColor, &WindowColors::back},
        {&c.LabelBackColor, &WindowColors::labelBack},
        {&c.LabelTextColor, &WindowColors::labelText},
    };
    // If BackColor yields no color, both text box colors are already in w.colors, while the label
    // colors keep their old values.
    for (const auto& [stored, target] : order) {
        const auto color = colorOf(*stored);
        if (!color) return DialogEnd::StayOpen;
        w.colors.*target = *color;
    }
    return DialogEnd::Close;
}

} // namespace quorlyn
