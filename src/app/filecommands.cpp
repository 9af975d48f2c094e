// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filecommands.h"

#include "app/appearance.h"
#include "app/boxes.h"
#include "app/currentlist.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include <sys/stat.h>

namespace quorlyn {
namespace {

void clearFieldTexts(MainWindowState& w) {
    for (int k = 1; k <= kFieldCount; ++k)
        w.field(k).text.clear();
}

// Every slot that holds the name in cmbName gets the nine field texts of the window.
void takeFieldTexts(const MainWindowState& w, ListData& list) {
    if (w.nameText().empty()) return;
    for (int n = 1; n <= kSlotCount; ++n) {
        if (list.slot(n).name != w.nameText()) continue;
        for (int k = 1; k <= kFieldCount; ++k)
            list.slot(n).setField(k, w.field(k).text);
    }
}

bool existsAt(const FileContext& ctx, const std::string& path) {
    struct stat st {};
    return ctx.sys().stat(ctx.resolve(path).c_str(), &st) == 0;
}

// A list file that is there but could not be opened or read (no read permission, not a file,
// far too large) must not be replaced by the little that was read of it: that would throw
// its names away. A file that is missing or merely ends early is another matter.
bool unreadableButThere(const FileContext& ctx, const CurrentList& cur) {
    return !cur.load.complete() && !cur.load.reason.empty() && existsAt(ctx, cur.path);
}

WriteResult refused(std::string path, std::string reason) {
    WriteResult r;
    r.path = std::move(path);
    r.reason = std::move(reason);
    return r;
}

WriteResult unreadableList(const FileContext& ctx, const CurrentList& cur) {
    return refused(ctx.resolve(cur.path), "the list file cannot be read (" + cur.load.reason +
                                              "), so it is left as it is");
}

WriteResult unstorableDirectory(const FileContext& ctx, std::string_view directory) {
    return refused(ctx.resolve(ctx.workDirFile()), "the folder " + std::string(directory) +
                                                  " has a double quote in its name, which " +
                                                  kWorkDirFile + " cannot hold");
}

} // namespace

void newList(MainWindowState& w, const FileContext& ctx) {
    // 1. an empty working directory
    const WriteResult r = writeWorkingDirectory(ctx, "");
    reportWrite(w, r);
    if (!r.ok) return;
    w.unsavedNewList = true;
    // 2. - 3. empty boxes, the list name
    w.clearNameItems();
    w.clearAliasItems();
    w.setListName("List.lst");
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    // 4. - 6. the default appearance
    applyDefaultAppearance(w);
    // 7.
    w.buttonenable();
}

void closeList(MainWindowState& w) {
    w.clearNameItems();
    w.clearAliasItems();
    w.setListName("");
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    applyDefaultAppearance(w);
    w.buttonenable();
    w.statusText.clear();
    w.unsavedNewList = false;
}

WriteResult writeListFile(const FileContext& ctx, std::string_view path, const ListData& list) {
    return saveList(ctx, path, list);
}

void saveCurrentList(MainWindowState& w, const FileContext& ctx, const ListWriter& write) {
    // 1. whatever can be read of the current list
    CurrentList cur = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!cur.haveDirectory) {
        // Nothing is written; say so rather than look as if the list were saved.
        reportWrite(w, noWorkingDirectory(ctx, w, PathRule::ListFile));
        return;
    }
    if (unreadableButThere(ctx, cur)) {
        reportWrite(w, unreadableList(ctx, cur));
        return;
    }
    ListData& list = cur.load.data;
    // 6. a failed write after a complete load is tried once more
    const int attempts = cur.load.complete() ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // 2. - 4. the window's appearance and the selected name's fields
        takeAppearance(w, list);
        takeFieldTexts(w, list);
        // 5. dir.dat is read again and the path formed again (storeCurrentList)
        const auto dir = filelocation(ctx);
        const WriteResult r = dir ? write(ctx, listFilePath(*dir, w.listName()), list)
                                  : noWorkingDirectory(ctx, w, PathRule::ListFile);
        reportWrite(w, r);
        if (r.ok) {
            w.unsavedNewList = false;
            return;
        }
    }
}

void selectName(MainWindowState& w, const FileContext& ctx) {
    // 1. the whole list, or nothing changes
    const CurrentList cur = loadCurrentList(ctx, w, PathRule::ListFile);
    if (!reportRead(w, ctx, cur)) return;
    const ListData& list = cur.load.data;
    // 2. the fields of every matching slot in turn: the last one shows
    const std::string name = w.nameText();
    for (int n = 1; n <= kSlotCount; ++n) {
        if (list.slot(n).name != name) continue;
        for (int k = 1; k <= kFieldCount; ++k)
            w.field(k).text = list.slot(n).field(k);
    }
    // 3. - 4.
    fillAliasBox(w, list, name);
    w.buttonenable();
    w.statusText.clear();
}

std::string workDirOf(std::string_view directory) {
    if (!directory.empty() && directory.back() == kPathSeparator) return std::string(directory);
    return withSeparator(directory);
}

bool storableDirectory(std::string_view directory) {
    return directory.find('"') == std::string_view::npos;
}

OpenOutcome openList(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                     const std::string& name) {
    // 1. the file exactly as named
    const std::string d = workDirOf(directory);
    if (name.empty()) {
        w.statusText = kNoListToOpenText;
        return OpenOutcome::NotRead;
    }
    const std::string path = plainListPath(d, name);
    const LoadResult load = loadList(ctx, path);
    if (!load.complete()) {
        w.statusText = readFailureText(ctx, path, load);
        return OpenOutcome::NotRead;
    }
    const ListData& list = load.data;
    // 2.
    if (!storableDirectory(d)) {
        reportWrite(w, unstorableDirectory(ctx, directory));
        return OpenOutcome::Stopped;
    }
    const WriteResult r = writeWorkingDirectory(ctx, d);
    reportWrite(w, r);
    if (!r.ok) return OpenOutcome::Stopped;
    // 3.
    w.clearNameItems();
    w.clearAliasItems();
    // 4. names in slot order; the aliases of slots whose name equals the box's text, which
    // is "" here, so only those left in free slots
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (!slot.name.empty()) w.addNameItem(slot.name);
        if (slot.name == w.nameText())
            for (int j = 1; j <= kAliasCount; ++j)
                if (!slot.alias(j).empty()) w.addAliasItem(slot.alias(j));
    }
    // 5.
    w.setListName(name);
    w.unsavedNewList = false;
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    // 6. - 8. colors, widths, captions; a value that spells no number stops Open there
    if (!applyListAppearance(w, list)) return OpenOutcome::Stopped;
    // 9. the second row of the command table
    for (Control c : kListCommands)
        w.setEnabled(c, true);
    for (Control c : kNameCommands)
        w.setEnabled(c, false);
    for (Control c : kAliasCommands)
        w.setEnabled(c, false);
    return OpenOutcome::Opened;
}

bool saveListAs(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                const std::string& name, const ListWriter& write) {
    const std::string d2 = workDirOf(directory);
    if (!storableDirectory(d2)) {
        reportWrite(w, unstorableDirectory(ctx, directory));
        return false;
    }
    // 1. the current list as the file holds it
    CurrentList cur = loadCurrentList(ctx, w, PathRule::ListFile);
    if (cur.haveDirectory && unreadableButThere(ctx, cur)) {
        reportWrite(w, unreadableList(ctx, cur));
        return false;
    }
    ListData& list = cur.load.data;
    // A list that is not (yet) on disk in full takes its look from the window, as Save
    // does, so that the copy opens as it was shown rather than black and without widths.
    if (!cur.complete()) takeAppearance(w, list);
    // A failed write is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // 2.
        WriteResult r = write(ctx, listFilePath(d2, name), list);
        reportWrite(w, r);
        if (!r.ok) continue;
        // 3.
        r = writeWorkingDirectory(ctx, d2);
        reportWrite(w, r);
        if (!r.ok) continue;
        // 4. the name as typed; 5. the dialog closes
        w.setListName(name);
        w.unsavedNewList = false;
        return true;
    }
    return false;
}

} // namespace quorlyn
