// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boxes.h"

namespace quorlyn {

namespace {
void addAliasesOf(MainWindowState& w, const NameSlot& slot) {
    // Free alias slots are skipped, so an item's position in the box is not its alias slot number.
    for (int j = 1; j <= kAliasCount; ++j)
        if (!slot.alias(j).empty()) w.addAliasItem(slot.alias(j));
}
} // namespace

void fillNameBox(MainWindowState& w, const ListData& list) {
    w.clearNameItems();
    for (int n = 1; n <= kSlotCount; ++n)
        if (!list.slot(n).name.empty()) w.addNameItem(list.slot(n).name);
}

void fillAliasBox(MainWindowState& w, const ListData& list, const std::string& name) {
    w.clearAliasItems();
    // An empty `name` equals that of every free name slot, so aliases left in those are then
    // listed.
    for (int n = 1; n <= kSlotCount; ++n)
        if (list.slot(n).name == name) addAliasesOf(w, list.slot(n));
}

void fillAliasBoxWithAll(MainWindowState& w, const ListData& list) {
    w.clearAliasItems();
    // The slot's name is not tested here.
    for (int n = 1; n <= kSlotCount; ++n)
        addAliasesOf(w, list.slot(n));
}

} // namespace quorlyn
