// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and Redo of the commands that write the current list file. A step keeps the file's
// bytes from just before the command and just after it; Undo writes the first back, Redo the
// second, each only while the file still holds what the program last wrote there.
#include "app/mainwindowstate.h"
#include "app/savedfields.h"
#include "core/filecontext.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorlyn {

class ListHistory {
  public:
    static constexpr std::size_t kMaxSteps = 100;
    // A full list is about 425 KB; steps beyond this are let go, the oldest first.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    // After a command wrote the list at PATH (resolved): BEFORE, the bytes it read, and
    // AFTER, the bytes it wrote, with the name chosen before and after it. When they differ
    // the command is a step, and what could be redone is gone.
    void record(ListStepKind kind, const std::string& path, const std::string& before,
                std::string after, const std::string& nameBefore, const std::string& nameAfter);

    // New, Open, Save As, Close, or another list name typed: a fresh history.
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The step Undo or Redo would take (only when it can).
    ListStepKind undoStep() const { return done_.back().kind; }
    ListStepKind redoStep() const { return undone_.back().kind; }

    // Writes the file back to its bytes before the last step and shows the list: the name
    // chosen before that step stays chosen when it is in the list again, with its fields
    // from the file. When the file holds other bytes than the program last wrote there, or
    // the write fails, nothing changes but the status line. True when done.
    //
    // Field texts typed and not saved (SAVED tells) are never thrown away: they stay in their
    // boxes when the step shows the name they were typed for; a step that would replace them
    // otherwise is not taken ("Save or clear the typed fields first"). SAVED follows what the
    // file holds for the name shown.
    bool undo(MainWindowState& w, const FileContext& ctx, SavedFields& saved);
    // Writes the bytes the last undone step wrote, and shows the list with the name chosen
    // after that step; the field boxes are left as the command itself leaves them.
    bool redo(MainWindowState& w, const FileContext& ctx, SavedFields& saved);

    std::size_t undoSteps() const { return done_.size(); }
    std::size_t redoSteps() const { return undone_.size(); }
    // The bytes of list files held; a step shares its "before" with the "after" of the step
    // below it when they are the same.
    std::size_t bytesHeld() const;

  private:
    using Bytes = std::shared_ptr<const std::string>;
    struct Step {
        ListStepKind kind;
        std::string path;
        Bytes before;
        Bytes after;
        std::string nameBefore;
        std::string nameAfter;
    };
    // Checks that the file holds `expected`, writes `wanted` and shows it.
    static bool restore(MainWindowState& w, const FileContext& ctx, SavedFields& saved,
                        const Step& step, const std::string& expected, const std::string& wanted,
                        const std::string& name, bool undoing);
    void trim();

    std::deque<Step> done_;
    std::vector<Step> undone_;
};

} // namespace quorlyn
