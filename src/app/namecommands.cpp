// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/namecommands.h"

#include "app/boxes.h"
#include "app/currentlist.h"

namespace quorlyn {

namespace {
// The boxes after a name command: all names, every alias of the list, both texts empty.
void refillBoxes(MainWindowState& w, const ListData& list) {
    fillNameBox(w, list);
    fillAliasBoxWithAll(w, list);
}
} // namespace

void addName(MainWindowState& w, const FileContext& ctx) {
    CurrentList current = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!reportRead(w, ctx, current)) return;
    ListData& list = current.load.data;
    const MainWindowState before = w;

    const std::string name = w.nameText();
    bool full = !name.empty();
    if (!name.empty()) {
        for (int n = 1; n <= kSlotCount; ++n) {
            NameSlot& slot = list.slot(n);
            if (!slot.name.empty()) continue;
            // A slot freed by a rename to "" may still hold aliases and fields.
            slot.clear();
            slot.name = name;
            full = false;
            break;
        }
    }

    refillBoxes(w, list);
    for (int i = 1; i <= kFieldCount; ++i)
        w.field(i).text.clear();
    const WriteResult written = storeCurrentList(ctx, w, list, PathRule::ListFile);
    reportWrite(w, before, written);
    // The typed name went from its box as after a success: the line says it was not taken.
    if (written && full) {
        w.status = Outcome::about(Happened::ListFull);
        w.status.count = kSlotCount;
    }
}

void deleteName(MainWindowState& w, const FileContext& ctx) {
    CurrentList current = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!reportRead(w, ctx, current)) return;
    ListData& list = current.load.data;
    const MainWindowState before = w;

    const std::string name = w.nameText();
    if (!name.empty()) {
        for (int n = 1; n <= kSlotCount; ++n)
            if (list.slot(n).name == name) list.slot(n).clear();
    }

    refillBoxes(w, list);
    reportWrite(w, before, storeCurrentList(ctx, w, list, PathRule::ListFile));
}

RenameOutcome renameName(MainWindowState& w, const FileContext& ctx, const std::string& newName) {
    const std::string name = w.nameText();
    // "" would match every free slot.
    if (name.empty()) return RenameOutcome::NothingToRename;

    // The same path as Add and Delete, so a list shown without ".lst" is found.
    CurrentList current = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!reportRead(w, ctx, current)) return RenameOutcome::ReadFailed;
    ListData& list = current.load.data;

    for (int n = 1; n <= kSlotCount; ++n)
        if (list.slot(n).name == name) list.slot(n).name = newName;

    const WriteResult written = saveList(ctx, current.path, list);
    reportWrite(w, written);
    if (!written) return RenameOutcome::WriteFailed;

    fillNameBox(w, list);
    w.setNameText(newName);
    return RenameOutcome::Renamed;
}

} // namespace quorlyn
