// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filecommands.h"

#include "app/appearance.h"
#include "app/boxes.h"
#include "app/currentlist.h"
#include "app/listchange.h"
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

WriteResult refused(std::string path, Fault fault) {
    WriteResult r;
    r.path = std::move(path);
    r.fault = std::move(fault);
    return r;
}

// Why Open stopped at the list's look: the record holding the first width or color (in the
// order Open applies them, colors first) that the window cannot take.
Outcome unusableRecord(const FileContext& ctx, const std::string& path, const LoadResult& load) {
    Outcome o = Outcome::about(Happened::UnusableColorRecord, ctx.resolve(path));
    o.count = load.unusableLines[kFieldCount];
    for (int i = 0; i < kFieldCount && o.count == 0; ++i) {
        o.what = Happened::UnusableLayoutRecord;
        o.count = load.unusableLines[static_cast<std::size_t>(i)];
    }
    return o;
}

int namesIn(const ListData& list) {
    int names = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        if (!list.slot(n).name.empty()) ++names;
    return names;
}

WriteResult unstorableDirectory(const FileContext& ctx, std::string_view directory) {
    Fault quote = Fault::of(FaultKind::QuoteInFolder);
    quote.folder = directory;
    return refused(ctx.resolve(ctx.workDirFile()), quote);
}

} // namespace

bool newList(MainWindowState& w, const FileContext& ctx) {
    // An empty working directory first: when dir.dat cannot be written, nothing changes.
    const WriteResult r = writeWorkingDirectory(ctx, "");
    reportWrite(w, r);
    if (!r.ok) return false;
    switchList(w, ListSwitch::New, std::string());
    // Empty boxes, and the name the list will be saved under.
    w.clearNameItems();
    w.clearAliasItems();
    w.setListName("List.lst");
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    // The default look.
    applyDefaultAppearance(w);
    w.buttonenable();
    return true;
}

void closeList(MainWindowState& w) {
    switchList(w, ListSwitch::Closed, std::nullopt);
    w.clearNameItems();
    w.clearAliasItems();
    w.setListName("");
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    applyDefaultAppearance(w);
    w.buttonenable();
    w.status = {};
}

void typeListName(MainWindowState& w, const FileContext& ctx, std::string text) {
    w.setListName(std::move(text));
    // Another list name is another list, in the folder dir.dat holds now.
    switchList(w, ListSwitch::Typed, readWorkingDirectory(ctx));
}

SaveOutcome saveCurrentList(MainWindowState& w, const FileContext& ctx, ListHistory* history) {
    // No list open (the fields typed after Close, saved as the window closes): there is no
    // file for them, and a list named "" would be a file ".lst" in dir.dat's folder.
    if (w.listName().empty()) {
        w.status = Outcome::about(Happened::NoListToSave);
        return SaveOutcome::NotSaved;
    }
    bool fieldsStored = false;
    const ListChangeEnd end =
        changeCurrentList(w, ctx, history, ListStepKind::Save,
                          [&](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                              fieldsStored = list.holdsName(w.nameText());
                              // The window's look and the chosen name's fields.
                              takeAppearance(w, list);
                              takeFieldTexts(w, list);
                              return Outcome::done(ListStepKind::Save);
                          });
    if (end != ListChangeEnd::Written) return SaveOutcome::NotSaved;
    return fieldsStored ? SaveOutcome::Saved : SaveOutcome::FieldsNotStored;
}

bool selectName(MainWindowState& w, const FileContext& ctx) {
    // The whole list, or nothing changes.
    const CurrentList cur = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, cur)) return false;
    const ListData& list = cur.load.data;
    // The fields of every matching slot in turn: the last one shows.
    const std::string name = w.nameText();
    for (int n = 1; n <= kSlotCount; ++n) {
        if (list.slot(n).name != name) continue;
        for (int k = 1; k <= kFieldCount; ++k)
            w.field(k).text = list.slot(n).field(k);
    }
    fillAliasBox(w, list, name);
    w.buttonenable();
    w.status = {};
    return true;
}

bool chooseNameItem(MainWindowState& w, const FileContext& ctx, std::string item) {
    std::string was = w.nameText();
    w.chooseName(std::move(item));
    if (selectName(w, ctx)) return true;
    w.chooseName(std::move(was));
    return false;
}

bool storableDirectory(std::string_view directory) {
    return directory.find('"') == std::string_view::npos;
}

OpenOutcome openList(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                     const std::string& name) {
    // The file exactly as named.
    const std::string d = withSeparator(directory);
    if (name.empty()) {
        w.status = Outcome::about(Happened::NoListToOpen);
        return OpenOutcome::NotRead;
    }
    const std::string path = plainListPath(d, name);
    const LoadResult load = loadList(ctx, path);
    if (!load.complete()) {
        w.status = readFailure(ctx, path, load);
        return OpenOutcome::NotRead;
    }
    const ListData& list = load.data;
    // Then dir.dat, so that the next command finds the list.
    if (!storableDirectory(d)) {
        reportWrite(w, unstorableDirectory(ctx, directory));
        return OpenOutcome::Stopped;
    }
    const WriteResult r = writeWorkingDirectory(ctx, d);
    reportWrite(w, r);
    if (!r.ok) return OpenOutcome::Stopped;
    // The boxes emptied and filled from the list.
    w.clearNameItems();
    w.clearAliasItems();
    // Names in slot order; the aliases of slots whose name equals the box's text, which
    // is "" here, so only those left in free slots.
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (!slot.name.empty()) w.addNameItem(slot.name);
        if (slot.name == w.nameText())
            for (int j = 1; j <= kAliasCount; ++j)
                if (!slot.alias(j).empty()) w.addAliasItem(slot.alias(j));
    }
    w.setListName(name);
    // From here on the window shows this list, whatever stops it below.
    switchList(w, ListSwitch::Opened, d);
    w.setNameText("");
    w.setAliasText("");
    clearFieldTexts(w);
    // Colors, widths, captions; a value that spells no number stops Open there, and
    // the status line names its record. The list then counts as not shown whole.
    if (!applyListAppearance(w, list)) {
        w.status = unusableRecord(ctx, path, load);
        w.notShownWhole = w.status;
        return OpenOutcome::Stopped;
    }
    // The list commands on; the name and alias commands off, as nothing is chosen.
    for (Control c : kListCommands)
        w.setEnabled(c, true);
    for (Control c : kNameCommands)
        w.setEnabled(c, false);
    for (Control c : kAliasCommands)
        w.setEnabled(c, false);
    return OpenOutcome::Opened;
}

bool saveListAs(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                const std::string& name) {
    const std::string d2 = withSeparator(directory);
    if (!storableDirectory(d2)) {
        reportWrite(w, unstorableDirectory(ctx, directory));
        return false;
    }
    // The current list as the file holds it, whole; or none for a list still to be made.
    CurrentList cur = loadCurrentList(ctx, w);
    const std::string target = listFilePath(d2, name);
    // A list that ends early goes to another file as far as it was read; the damaged file
    // itself is never written over with less than it holds.
    const bool partial = cur.haveDirectory && cur.load.failure == LoadFailure::EndsEarly &&
                         !namesOneFile(ctx, cur.path, target);
    if (!partial && !writableAfter(w, cur)) {
        reportWrite(w, notReadWhole(ctx, cur));
        return false;
    }
    ListData& list = cur.load.data;
    // A list that is not (yet) on disk in full takes its look from the window, as Save
    // does, so that the copy opens as it was shown rather than black and without widths.
    if (!cur.complete()) takeAppearance(w, list);
    // A failed write is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The copy first, then dir.dat, so that dir.dat never names a list not written.
        WriteResult r = saveList(ctx, listFilePath(d2, name), list);
        reportWrite(w, r);
        if (!r.ok) continue;
        r = writeWorkingDirectory(ctx, d2);
        reportWrite(w, r);
        if (!r.ok) continue;
        // The name as typed becomes the list name, in its folder; the dialog closes.
        w.setListName(name);
        switchList(w, ListSwitch::SavedAs, d2);
        if (partial) {
            w.status = Outcome::about(Happened::SavedWhatWasRead, ctx.resolve(target));
            w.status.detail = ctx.resolve(cur.path);
            w.status.count = namesIn(list);
        }
        return true;
    }
    return false;
}

} // namespace quorlyn
