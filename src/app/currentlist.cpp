// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/currentlist.h"

#include "core/workdir.h"

namespace quorlyn {

namespace {

// What a command that finds no folder reports: the list's path, dir.dat being unreadable, or,
// when dir.dat names a folder that has gone (which counts as no dir.dat), the path in that
// folder with the system's errno.
WriteResult noFolder(const FileContext& ctx, const MainWindowState& w,
                     const WorkingDirectory& dir) {
    WriteResult r;
    if (dir.gone) {
        r.path = ctx.resolve(listFilePath(*dir.gone, w.listName()));
        r.fault = dir.fault;
        return r;
    }
    r.path = ctx.resolve(listFilePath("", w.listName()));
    r.fault = Fault::of(FaultKind::NoWorkDirFile);
    // dir.dat is there but cannot be read: why goes with it.
    r.fault.cause = dir.fault.kind;
    r.fault.error = dir.fault.error;
    return r;
}

} // namespace

void switchList(MainWindowState& w, ListSwitch how, std::optional<std::string> folder) {
    ++w.listSerial;
    w.lastSwitch = how;
    w.listFolder = std::move(folder);
    w.notShownWhole = {};
    switch (how) {
    case ListSwitch::New:
        w.unsavedNewList = true;
        w.listSeen = false;
        break;
    case ListSwitch::Opened:
    case ListSwitch::SavedAs:
        w.unsavedNewList = false;
        w.listSeen = true;
        break;
    case ListSwitch::Typed:
        // A list New started stays one still to be made under its new name.
        w.listSeen = false;
        break;
    case ListSwitch::Closed:
        w.unsavedNewList = false;
        w.listSeen = false;
        break;
    }
}

std::optional<std::string> listFolder(const FileContext& ctx, const MainWindowState& w,
                                      WriteResult* none) {
    if (w.listFolder) return w.listFolder;
    WorkingDirectory dir = workingDirectory(ctx);
    if (!dir.folder && none) *none = noFolder(ctx, w, dir);
    return std::move(dir.folder);
}

CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w) {
    CurrentList c;
    const auto dir = listFolder(ctx, w, &c.noDirectory);
    if (!dir) return c;
    c.haveDirectory = true;
    c.folder = *dir;
    c.path = listFilePath(c.folder, w.listName());
    ReadResult file = readSavedFile(ctx, c.path, kMaxListFileBytes);
    c.load = loadResultOf(file);
    c.read = file.ok;
    c.bytes = std::move(file.bytes);
    return c;
}

WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w,
                             const ListData& list) {
    WriteResult none;
    const auto dir = listFolder(ctx, w, &none);
    if (!dir) return none;
    return saveList(ctx, listFilePath(*dir, w.listName()), list);
}

WriteResult notReadWhole(const FileContext& ctx, const CurrentList& current) {
    if (!current.haveDirectory) return current.noDirectory;
    WriteResult r;
    r.path = ctx.resolve(current.path);
    r.fault = current.load.fault;
    return r;
}

Outcome readFailure(const FileContext& ctx, std::string_view path, const LoadResult& load) {
    return Outcome::readFailed(ctx.resolve(path), load.fault);
}

// With a directory, a missing file gives true while listSeen is false and false once it is true; a
// failure of another kind gives false either way. Without a directory listSeen alone decides, so a
// caller that needs a place to write must test haveDirectory itself.
bool writableAfter(const MainWindowState& w, const CurrentList& current) {
    if (!current.haveDirectory) return !w.listSeen;
    return current.load.complete() || (current.load.failure == LoadFailure::Missing && !w.listSeen);
}

Outcome readFailure(const FileContext& ctx, const MainWindowState& w, const CurrentList& current) {
    if (!current.haveDirectory)
        return Outcome::readFailed(current.noDirectory.path, current.noDirectory.fault);
    // A new list is "not saved yet" only while no command has found its file; once one did,
    // a missing file was deleted behind the window's back, and Save does not make it again.
    if (w.unsavedNewList && !w.listSeen && current.load.failure == LoadFailure::Missing)
        return Outcome::about(Happened::NotSavedYet, current.path);
    return readFailure(ctx, current.path, current.load);
}

bool reportRead(MainWindowState& w, const FileContext& ctx, const CurrentList& current) {
    // A failed read leaves listSeen as it was, so a list seen earlier stays protected by
    // writableAfter when its file goes missing.
    if (!current.complete()) {
        w.status = readFailure(ctx, w, current);
        return false;
    }
    if (w.status.failedRead()) w.status = {};
    w.listSeen = true;
    return true;
}

void reportWrite(MainWindowState& w, const WriteResult& result) {
    w.status = Outcome::of(result);
}

void reportWrite(MainWindowState& w, const MainWindowState& before, const WriteResult& result) {
    // The assignment replaces the whole state, status included, so the report has to come after it
    // or the failure message would be lost.
    if (!result.ok) w = before;
    reportWrite(w, result);
}

} // namespace quorlyn
