// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listhistory.h"

#include "app/appearance.h"
#include "app/boxes.h"
#include "app/currentlist.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include <cerrno>
#include <cstring>
#include <set>

namespace quorlyn {
namespace {

// Whether the list file holds exactly `expected`, as a read of the list sees it.
struct FileCheck {
    bool same = false;
    int error = 0; // why the file could not be read, when it could not
};
FileCheck fileHolds(const FileContext& ctx, const std::string& path, std::string_view expected) {
    const ReadResult r = readSavedFile(ctx, path, kMaxListFileBytes);
    if (!r.ok) {
        const int error = r.fault.kind == FaultKind::System ? r.fault.error : 0;
        return {false, error == EFBIG ? 0 : error}; // far larger: not the list
    }
    return {r.bytes == expected, 0};
}

// What a step does to the field boxes. Undo shows the fields the file holds for the name it
// chooses (empty when the list no longer holds it); Redo leaves the boxes as the command it
// redoes does: Add Name empties them, Save shows what it stored, the others leave them alone.
enum class FieldBoxes { FromFile, Emptied, Kept };

FieldBoxes boxesAfter(ListStepKind kind, bool undoing) {
    if (undoing || kind == ListStepKind::Save) return FieldBoxes::FromFile;
    return kind == ListStepKind::AddName ? FieldBoxes::Emptied : FieldBoxes::Kept;
}

// What of the list's look a step shows again: Save wrote the window's whole look, Fields the
// captions alone, Layout the widths alone; colors chosen and not saved stay, as typing does.
void showLook(MainWindowState& w, const ListData& list, ListStepKind kind) {
    switch (kind) {
    case ListStepKind::Save:
        applyListAppearance(w, list);
        return;
    case ListStepKind::Fields:
        applyListCaptions(w, list);
        return;
    case ListStepKind::Layout:
        applyListWidths(w, list);
        return;
    default:
        return;
    }
}

// The window after Undo or Redo shows the list as the file now holds it, as choosing `name`
// does: its aliases, and its fields as BOXES says. A name the list no longer holds leaves none
// chosen, with every alias of the list, as after a name command. A step that changed the look
// of the list puts back what it changed, and only that (see showLook).
void showWrittenList(MainWindowState& w, const ListData& list, const std::string& name,
                     ListStepKind kind, FieldBoxes boxes) {
    const bool found = list.holdsName(name);
    fillNameBox(w, list);
    if (boxes != FieldBoxes::Kept)
        for (int k = 1; k <= kFieldCount; ++k)
            w.field(k).text.clear();
    if (found) {
        w.chooseName(name);
        for (int n = 1; n <= kSlotCount && boxes == FieldBoxes::FromFile; ++n) {
            if (list.slot(n).name != name) continue;
            for (int k = 1; k <= kFieldCount; ++k)
                w.field(k).text = list.slot(n).field(k);
        }
        fillAliasBox(w, list, name);
    } else {
        fillAliasBoxWithAll(w, list);
    }
    showLook(w, list, kind);
    w.buttonenable();
}

} // namespace

void ListHistory::record(ListStepKind kind, const std::string& path, const std::string& before,
                         std::string after, const std::string& nameBefore,
                         const std::string& nameAfter) {
    if (after == before) return;
    // The history belongs to one list file.
    if (!done_.empty() && done_.back().path != path) clear();
    undone_.clear();
    Bytes was;
    if (!done_.empty() && *done_.back().after == before)
        was = done_.back().after;
    else
        was = std::make_shared<const std::string>(before);
    done_.push_back({kind, path, std::move(was),
                     std::make_shared<const std::string>(std::move(after)), nameBefore, nameAfter});
    trim();
}

void ListHistory::clear() {
    done_.clear();
    undone_.clear();
}

void ListHistory::trim() {
    while (!done_.empty() && (done_.size() > kMaxSteps || bytesHeld() > kMaxBytes))
        done_.pop_front();
}

std::size_t ListHistory::bytesHeld() const {
    std::set<const std::string*> seen;
    std::size_t total = 0;
    auto count = [&](const Bytes& b) {
        if (seen.insert(b.get()).second) total += b->size();
    };
    for (const Step& s : done_) {
        count(s.before);
        count(s.after);
    }
    for (const Step& s : undone_) {
        count(s.before);
        count(s.after);
    }
    return total;
}

bool ListHistory::restore(MainWindowState& w, const FileContext& ctx, SavedFields& saved,
                          const Step& step, const std::string& expected, const std::string& wanted,
                          const std::string& name, bool undoing) {
    // Typing not saved stays where the step keeps the boxes, or shows the name it was typed
    // for; anywhere else the step would throw it away, so it is not taken.
    const FieldBoxes boxes = boxesAfter(step.kind, undoing);
    const ListData list = decodeList(wanted).data;
    const bool typing = saved.typing(w);
    const bool keepTyping =
        typing && boxes == FieldBoxes::FromFile && name == saved.name() && list.holdsName(name);
    if (typing && boxes != FieldBoxes::Kept && !keepTyping) {
        w.status = Outcome::about(Happened::TypedFieldsFirst);
        return false;
    }
    const bool redoing = !undoing;
    // Someone else's change is never written over; a file that has gone is changed too.
    const FileCheck check = fileHolds(ctx, step.path, expected);
    if (!check.same) {
        if (check.error != 0 && check.error != ENOENT)
            w.status = Outcome::ofStep(Happened::StepUnreadable, step.kind, redoing,
                                       ctx.resolve(step.path), Fault::system(check.error));
        else
            w.status = Outcome::ofStep(Happened::StepChangedOutside, step.kind, redoing,
                                       ctx.resolve(step.path));
        return false;
    }
    const WriteResult written = replaceFile(ctx, step.path, wanted);
    if (!written) {
        w.status = Outcome::ofStep(Happened::StepNotSaved, step.kind, redoing, written.path,
                                   written.fault);
        return false;
    }
    std::array<std::string, kFieldCount> typed;
    for (int k = 1; k <= kFieldCount; ++k)
        typed[static_cast<std::size_t>(k - 1)] = w.field(k).text;
    showWrittenList(w, list, name, step.kind, boxes);
    // The boxes now show what the file holds (or what the command left); typing kept goes
    // back over it, still not saved.
    if (boxes != FieldBoxes::Kept) saved.take(w);
    if (keepTyping)
        for (int k = 1; k <= kFieldCount; ++k)
            w.field(k).text = typed[static_cast<std::size_t>(k - 1)];
    w.status = Outcome::ofStep(Happened::Undone, step.kind, redoing, {});
    return true;
}

bool ListHistory::undo(MainWindowState& w, const FileContext& ctx, SavedFields& saved) {
    if (done_.empty()) return false;
    const Step& step = done_.back();
    if (!restore(w, ctx, saved, step, *step.after, *step.before, step.nameBefore, true))
        return false;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool ListHistory::redo(MainWindowState& w, const FileContext& ctx, SavedFields& saved) {
    if (undone_.empty()) return false;
    const Step& step = undone_.back();
    if (!restore(w, ctx, saved, step, *step.before, *step.after, step.nameAfter, false))
        return false;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

} // namespace quorlyn
