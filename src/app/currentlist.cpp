// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/currentlist.h"

#include "core/workdir.h"

namespace quorlyn {

std::string listPath(std::string_view directory, std::string_view listName, PathRule rule) {
    return rule == PathRule::ListFile ? listFilePath(directory, listName)
                                      : plainListPath(directory, listName);
}

std::optional<std::string> filelocation(const FileContext& ctx) {
    return readWorkingDirectory(ctx);
}

CurrentList loadCurrentList(const FileContext& ctx, const MainWindowState& w, PathRule rule) {
    CurrentList c;
    const auto dir = filelocation(ctx);
    if (!dir) return c;
    c.haveDirectory = true;
    c.path = listPath(*dir, w.listName(), rule);
    c.load = loadList(ctx, c.path);
    return c;
}

WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w, const ListData& list,
                             PathRule rule) {
    const auto dir = filelocation(ctx);
    if (!dir) return noWorkingDirectory(ctx, w, rule);
    return saveList(ctx, listPath(*dir, w.listName(), rule), list);
}

WriteResult noWorkingDirectory(const FileContext& ctx, const MainWindowState& w, PathRule rule) {
    WriteResult r;
    if (const auto gone = goneWorkingDirectory(ctx)) {
        r.path = ctx.resolve(listPath(gone->directory, w.listName(), rule));
        r.reason = gone->reason;
    } else {
        r.path = ctx.resolve(listPath("", w.listName(), rule));
        r.reason = std::string("the working directory file ") + kWorkDirFile + " cannot be read";
        if (const auto why = workingDirectoryReadFailure(ctx)) r.reason += " (" + *why + ")";
    }
    return r;
}

namespace {
constexpr std::string_view kReadFailurePrefix = "Could not read ";
constexpr std::string_view kNotSavedYetSuffix = " is not saved yet: File, Save creates it";
} // namespace

std::string readFailureReason(const LoadResult& load) {
    return load.failure == LoadFailure::EndsEarly || load.reason.empty()
               ? std::string("the file ends early")
               : load.reason;
}

std::string readFailureText(const FileContext& ctx, std::string_view path, const LoadResult& load) {
    return std::string(kReadFailurePrefix) + ctx.resolve(path) + ": " + readFailureReason(load);
}

bool writableAfter(const MainWindowState& w, const CurrentList& current) {
    if (!current.haveDirectory) return !w.listSeen;
    return current.load.complete() ||
           (current.load.failure == LoadFailure::Missing && !w.listSeen);
}

std::string readFailureText(const FileContext& ctx, const MainWindowState& w,
                            const CurrentList& current) {
    if (!current.haveDirectory) {
        const WriteResult none = noWorkingDirectory(ctx, w, PathRule::ListFile);
        return std::string(kReadFailurePrefix) + none.path + ": " + none.reason;
    }
    if (w.unsavedNewList && current.load.failure == LoadFailure::Missing)
        return current.path + std::string(kNotSavedYetSuffix);
    return readFailureText(ctx, current.path, current.load);
}

bool tellsOfFailedRead(const std::string& statusText) {
    return statusText.starts_with(kReadFailurePrefix) || statusText.ends_with(kNotSavedYetSuffix);
}

bool reportRead(MainWindowState& w, const FileContext& ctx, const CurrentList& current) {
    if (!current.complete()) {
        w.statusText = readFailureText(ctx, w, current);
        return false;
    }
    if (tellsOfFailedRead(w.statusText)) w.statusText.clear();
    w.listSeen = true;
    return true;
}

void reportWrite(MainWindowState& w, const WriteResult& result) {
    if (result.ok)
        w.statusText.clear();
    else
        w.statusText = "Could not save " + result.path + ": " + result.reason;
}

void reportWrite(MainWindowState& w, const MainWindowState& before, const WriteResult& result) {
    if (!result.ok) w = before;
    reportWrite(w, result);
}

} // namespace quorlyn
