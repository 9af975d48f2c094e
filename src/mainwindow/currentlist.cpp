// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/currentlist.h"

#include "storage/workdir.h"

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
    if (!dir) {
        WriteResult r;
        r.path = ctx.resolve(listPath("", w.listName(), rule));
        r.reason = "the working directory file dir.dat cannot be read";
        return r;
    }
    return saveList(ctx, listPath(*dir, w.listName(), rule), list);
}

void reportWrite(MainWindowState& w, const WriteResult& result) {
    if (result.ok)
        w.statusText.clear();
    else
        w.statusText = "Could not save " + result.path + ": " + result.reason;
}

} // namespace quorlyn
