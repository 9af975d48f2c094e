// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/currentlist.h"

#include "storage/workdir.h"

namespace quorlyn {

// The parts are joined as they stand, so the directory must bring its own separator: "/a/" and "x"
// give "/a/x.lst" under ListFile and "/a/x" under Plain.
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
    // haveDirectory is still false here, which makes complete() false whatever load holds.
    if (!dir) return c;
    c.haveDirectory = true;
    c.path = listPath(*dir, w.listName(), rule);
    c.load = loadList(ctx, c.path);
    return c;
}

WriteResult storeCurrentList(const FileContext& ctx, const MainWindowState& w, const ListData& list,
                             PathRule rule) {
    // The directory is read anew, not taken from an earlier CurrentList, so a changed dir.dat or
    // list name changes where the list goes.
    const auto dir = filelocation(ctx);
    if (!dir) {
        WriteResult r;
        // Nothing is written; the empty directory only gives the message a path, taken from the
        // current directory.
        r.path = ctx.resolve(listPath("", w.listName(), rule));
        r.reason = "the working directory file dir.dat cannot be read";
        return r;
    }
    return saveList(ctx, listPath(*dir, w.listName(), rule), list);
}

namespace {
constexpr std::string_view kReadFailurePrefix = "Could not read ";
constexpr std::string_view kNotSavedYetSuffix = " is not saved yet: File, Save creates it";
} // namespace

std::string readFailureText(const FileContext& ctx, std::string_view path, const LoadResult& load) {
    // EndsEarly wins even over a reason that is set; an empty reason gets the same words.
    const std::string why = load.failure == LoadFailure::EndsEarly || load.reason.empty()
                                ? std::string("the file ends early")
                                : load.reason;
    return std::string(kReadFailurePrefix) + ctx.resolve(path) + ": " + why;
}

std::string readFailureText(const FileContext& ctx, const MainWindowState& w,
                            const CurrentList& current) {
    // Must come first: without a directory, current.path is empty and load was never filled.
    if (!current.haveDirectory)
        return std::string(kReadFailurePrefix) +
               ctx.resolve(listPath("", w.listName(), PathRule::ListFile)) + ": the working " +
               "directory file " + kWorkDirFile + " cannot be read";
    if (w.unsavedNewList && current.load.failure == LoadFailure::Missing)
        return current.path + std::string(kNotSavedYetSuffix);
    return readFailureText(ctx, current.path, current.load);
}

// Recognises the texts by their wording, so each message readFailureText builds must keep this
// prefix at its start or this suffix at its end; otherwise reportRead would leave it standing
// after a good read.
bool tellsOfFailedRead(const std::string& statusText) {
    return statusText.starts_with(kReadFailurePrefix) || statusText.ends_with(kNotSavedYetSuffix);
}

bool reportRead(MainWindowState& w, const FileContext& ctx, const CurrentList& current) {
    if (!current.complete()) {
        w.statusText = readFailureText(ctx, w, current);
        return false;
    }
    // A "Could not save" text matches neither pattern and survives a successful read; reportWrite
    // clears it after the next successful write.
    if (tellsOfFailedRead(w.statusText)) w.statusText.clear();
    return true;
}

void reportWrite(MainWindowState& w, const WriteResult& result) {
    if (result.ok)
        w.statusText.clear();
    else
        w.statusText = "Could not save " + result.path + ": " + result.reason;
}

} // namespace quorlyn
