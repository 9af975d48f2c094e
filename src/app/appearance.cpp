// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appearance.h"

namespace quorlyn {

void applyDefaultAppearance(MainWindowState& w) {
    w.colors = defaultColors();
    applyDefaultLayout(w);
}

bool applyListColors(WindowColors& colors, const ListColors& list) {
    // The row order is the order of application and decides what stays when a color fails: a bad
    // BackColor leaves both text box colors changed and both label colors untouched.
    const std::pair<std::int32_t*, const StoredValue*> order[] = {
        {&colors.textboxBack, &list.TextboxBackColor},
        {&colors.textboxText, &list.TextboxTextColor},
        {&colors.back, &list.BackColor},
        {&colors.labelBack, &list.LabelBackColor},
        {&colors.labelText, &list.LabelTextColor},
    };
    for (const auto& [target, stored] : order) {
        const auto c = colorOf(*stored);
        if (!c) return false;
        *target = *c;
    }
    return true;
}

bool applyListWidths(MainWindowState& w, const ListData& list) {
    // Each width goes to the window as soon as it is read, label before text box. A bad text box
    // width in row 3 therefore leaves rows 1 and 2 and the label of row 3 changed.
    for (int i = 1; i <= kFieldCount; ++i) {
        const auto label = widthOf(list.layout(i).labelWidth);
        if (!label) return false;
        w.field(i).labelWidth = *label;
        const auto box = widthOf(list.layout(i).textboxWidth);
        if (!box) return false;
        w.field(i).textboxWidth = *box;
    }
    // A loop of its own, so that a bad width above leaves all the left edges where they were.
    for (int i = 1; i <= kFieldCount; ++i)
        w.field(i).textboxLeft = kTextboxLeft;
    return true;
}

void applyListCaptions(MainWindowState& w, const ListData& list) {
    for (int i = 1; i <= kFieldCount; ++i)
        w.field(i).caption = list.layout(i).fieldName;
}

bool applyListAppearance(MainWindowState& w, const ListData& list) {
    // A bad color keeps the widths and captions from being touched; a bad width comes after all
    // five colors are in place, but before any caption.
    if (!applyListColors(w.colors, list.colors)) return false;
    if (!applyListWidths(w, list)) return false;
    applyListCaptions(w, list);
    return true;
}

// The way back from applyListAppearance. The left edges are not taken, since applyListWidths sets
// them from a constant.
void takeAppearance(const MainWindowState& w, ListData& list) {
    for (int i = 1; i <= kFieldCount; ++i) {
        FieldLayout& l = list.layout(i);
        l.labelWidth = StoredValue::single(w.field(i).labelWidth);
        l.textboxWidth = StoredValue::single(w.field(i).textboxWidth);
        l.fieldName = w.field(i).caption;
    }
    const WindowColors& c = w.colors;
    list.colors.LabelBackColor = StoredValue::whole(c.labelBack);
    list.colors.LabelTextColor = StoredValue::whole(c.labelText);
    list.colors.BackColor = StoredValue::whole(c.back);
    list.colors.TextboxBackColor = StoredValue::whole(c.textboxBack);
    list.colors.TextboxTextColor = StoredValue::whole(c.textboxText);
}

} // namespace quorlyn
