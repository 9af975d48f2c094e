// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listchange.h"

#include "app/currentlist.h"
#include "core/listfile.h"

namespace quorlyn {
namespace {

// Whether the command may go on after its read of the list. Save writes the window's look and
// fields over the list: only over one read whole and shown whole, or one still to be made; the
// others change what was read whole.
bool mayChange(MainWindowState& w, const FileContext& ctx, ListStepKind kind,
               const CurrentList& current) {
    if (kind != ListStepKind::Save) return reportRead(w, ctx, current);
    if (!current.haveDirectory || !writableAfter(w, current)) {
        // Nothing is written; say so rather than look as if the list were saved.
        reportWrite(w, notReadWhole(ctx, current));
        return false;
    }
    if (!w.notShownWhole.none()) {
        // Open stopped at a record: the window does not show the list's look, which Save
        // would write over it.
        Outcome o = w.notShownWhole;
        o.what = o.what == Happened::UnusableColorRecord ? Happened::ColorRecordNotSaved
                                                         : Happened::LayoutRecordNotSaved;
        o.path = ctx.resolve(current.path);
        w.status = o;
        return false;
    }
    return true;
}

} // namespace

ListChangeEnd changeCurrentList(MainWindowState& w, const FileContext& ctx, ListHistory* history,
                                ListStepKind kind, const ListEdit& edit) {
    CurrentList current = loadCurrentList(ctx, w);
    if (!mayChange(w, ctx, kind, current)) return ListChangeEnd::NotRead;

    const MainWindowState before = w;
    const std::string nameBefore = w.nameText();
    const std::optional<Outcome> news = edit(current.load.data, w);
    if (!news) return ListChangeEnd::Stopped;

    std::string bytes = encodeList(current.load.data);
    // A failed Save over a list read whole is tried once more.
    const int attempts = kind == ListStepKind::Save && current.load.complete() ? 2 : 1;
    WriteResult written;
    for (int attempt = 0; attempt < attempts && !written; ++attempt)
        written = replaceFile(ctx, current.path, bytes);
    reportWrite(w, before, written);
    if (!written) return ListChangeEnd::NotWritten;
    // The file holds what the window shows now: no longer a list still to be made.
    w.listSeen = true;
    w.unsavedNewList = false;
    if (!news->none()) w.status = *news;
    // A list written afresh has nothing before it to go back to.
    if (history && current.read)
        history->record(kind, ctx.resolve(current.path), current.bytes, std::move(bytes),
                        nameBefore, w.nameText());
    return ListChangeEnd::Written;
}

} // namespace quorlyn
