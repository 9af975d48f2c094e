// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listinfo.h"

#include "app/currentlist.h"

namespace quorlyn {

// Slots and aliases are numbered from 1; gaps are skipped, so a named slot with aliases only at 1
// and 3 adds one name and two aliases.
ListCounts countList(const ListData& list) {
    ListCounts c;
    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        if (slot.name.empty()) continue; // a free slot's leftover aliases do not count
        ++c.names;
        for (int j = 1; j <= kAliasCount; ++j)
            if (!slot.alias(j).empty()) ++c.aliases;
    }
    return c;
}

ListInfoState loadListInfo(MainWindowState& w, const FileContext& ctx) {
    const CurrentList current = loadCurrentList(ctx, w);
    // A failed read returns three empty strings, whereas a readable list without names shows "0"
    // twice.
    if (!reportRead(w, ctx, current)) return {};
    const ListCounts c = countList(current.load.data);
    return {w.listName(), std::to_string(c.names), std::to_string(c.aliases)};
}

} // namespace quorlyn
