// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listchange.h"

#include "app/currentlist.h"
#include "core/listfile.h"
#include "core/workdir.h"

namespace quorlyn {

// Runs one edit as a single read, change and write, and returns at the first stage that fails. The
// bytes read are kept beside the decoded list, so the history gets the file exactly as it stood
// and not a new encoding of it. The window is copied before the edit, because the edit may already
// have changed it when the write fails.
ListChangeEnd changeCurrentList(MainWindowState& w, const FileContext& ctx, ListHistory* history,
                                ListStepKind kind, const ListEdit& edit) {
    CurrentList current;
    ReadResult file;
    if (const auto dir = filelocation(ctx)) {
        current.haveDirectory = true;
        current.path = listFilePath(*dir, w.listName());
        file = readSavedFile(ctx, current.path, kMaxListFileBytes);
        current.load = loadResultOf(file);
    }
    if (!reportRead(w, ctx, current)) return ListChangeEnd::NotRead;

    const MainWindowState before = w;
    const std::string nameBefore = w.nameText();
    const std::optional<Outcome> news = edit(current.load.data, w);
    if (!news) return ListChangeEnd::Stopped;

    std::string bytes = encodeList(current.load.data);
    const WriteResult written = replaceFile(ctx, current.path, bytes);
    reportWrite(w, before, written);
    if (!written) return ListChangeEnd::NotWritten;
    // Comes after reportWrite, so the command's own news is what remains on the status line.
    if (!news->none()) w.status = *news;
    if (history)
        history->record(kind, ctx.resolve(current.path), file.bytes, std::move(bytes), nameBefore,
                        w.nameText());
    return ListChangeEnd::Written;
}

} // namespace quorlyn
