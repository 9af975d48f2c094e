// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/currentlist.h"

#include "core/workdir.h"

namespace quorlyn {

std::optional<std::string> filelocation(const FileContext& ctx) {
    return readWorkingDirectory(ctx);
}

// Without a working directory this returns early with path and load still at their defaults, so
// callers have to look at haveDirectory before they trust anything in load.
CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w) {
    CurrentList c;
    const auto dir = filelocation(ctx);
    if (!dir) return c;
    c.haveDirectory = true;
    c.path = listFilePath(*dir, w.listName());
    c.load = loadList(ctx, c.path);
    return c;
}

WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w,
                             const ListData& list) {
    const auto dir = filelocation(ctx);
    if (!dir) return noWorkingDirectory(ctx, w);
    return saveList(ctx, listFilePath(*dir, w.listName()), list);
}

WriteResult noWorkingDirectory(const FileContext& ctx, const MainWindowState& w) {
    WriteResult r;
    // The folder that has gone is asked about first: in that case the fault carries the system's
    // errno, and the reading of dir.dat itself is only questioned when there is no such folder.
    if (const auto gone = goneWorkingDirectory(ctx)) {
        r.path = ctx.resolve(listFilePath(gone->directory, w.listName()));
        r.fault = Fault::system(gone->error);
    } else {
        r.path = ctx.resolve(listFilePath("", w.listName()));
        r.fault = Fault::of(FaultKind::NoWorkDirFile);
        // dir.dat is there but cannot be read: why goes with it.
        if (const auto why = workingDirectoryReadFailure(ctx)) {
            r.fault.cause = why->kind;
            r.fault.error = why->error;
        }
    }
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
    // This test comes first because load holds no real result when no directory was found.
    if (!current.haveDirectory) {
        const WriteResult none = noWorkingDirectory(ctx, w);
        return Outcome::readFailed(none.path, none.fault);
    }
    // Both conditions are needed: a new list whose file exists but cannot be read still reports
    // its read fault.
    if (w.unsavedNewList && current.load.failure == LoadFailure::Missing)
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
