// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/boxes.h"

namespace quorlyn {

namespace {
// The alias box may get all 10,000 aliases of a list: they are gathered first and put in at
// once.
void addAliasesOf(std::vector<std::string>& items, const NameSlot& slot) {
    for (int j = 1; j <= kAliasCount; ++j)
        if (!slot.alias(j).empty()) items.emplace_back(slot.alias(j));
}
} // namespace

void fillNameBox(MainWindowState& w, const ListData& list) {
    w.clearNameItems();
    for (int n = 1; n <= kSlotCount; ++n)
        if (!list.slot(n).name.empty()) w.addNameItem(list.slot(n).name);
}

void fillAliasBox(MainWindowState& w, const ListData& list, const std::string& name) {
    std::vector<std::string> items;
    for (int n = 1; n <= kSlotCount; ++n)
        if (list.slot(n).name == name) addAliasesOf(items, list.slot(n));
    w.setAliasItems(std::move(items));
}

void fillAliasBoxWithAll(MainWindowState& w, const ListData& list) {
    std::size_t count = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        for (int j = 1; j <= kAliasCount; ++j)
            count += !list.slot(n).alias(j).empty();
    std::vector<std::string> items;
    items.reserve(count);
    for (int n = 1; n <= kSlotCount; ++n)
        addAliasesOf(items, list.slot(n));
    w.setAliasItems(std::move(items));
}

} // namespace quorlyn
