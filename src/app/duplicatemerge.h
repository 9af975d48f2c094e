// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Merging the slots of a group of duplicates within one list, and only at the user's choice:
// the slots merge into the first; aliases are united in order, each once (the other slots'
// names, where they differ from the first's, join them as aliases, so no text is lost);
// fields equal or empty are taken as they are, and each field whose texts differ takes the
// value the user picked, or all of them joined.
#include "app/listchange.h"
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace quorlyn {

// For a field whose texts differ: which slot's text it keeps (its index in the slots merged,
// from 0), or kJoinTexts for every different text in slot order, joined by "; ".
constexpr int kJoinTexts = -1;
constexpr int kNoPick = -2;

struct MergePlan {
    std::vector<int> slots; // the first is the one kept
    std::array<int, kFieldCount> picks = {kNoPick, kNoPick, kNoPick, kNoPick, kNoPick,
                                          kNoPick, kNoPick, kNoPick, kNoPick};
    // Field K (from 1).
    int& pick(int k) { return picks.at(static_cast<std::size_t>(k) - 1); }
};

// The fields (from 1) that need a pick: two or more different texts that are not empty.
std::vector<int> fieldsToPick(const ListData& list, std::span<const int> slots);

enum class MergeRefusal {
    None,
    TooFewSlots,    // fewer than two different named slots, or a slot number out of range
    NoPick,         // a field whose texts differ has no pick, or one out of range
    TooManyAliases, // the united aliases would not fit in one slot
};

// Merges PLAN into LIST (nothing changes when refused). COUNT gets the aliases united when
// they are too many.
MergeRefusal mergeSlots(ListData& list, const MergePlan& plan, int* count = nullptr);

// Merges PLAN into the current list as one change (one Undo step), provided the file still
// holds SEEN, the list the duplicates were found in; otherwise nothing is written and the
// status line says the list changed and is to be read again. The window shows the merged
// name chosen afterwards.
ListChangeEnd mergeDuplicates(MainWindowState& w, const FileContext& ctx, ListHistory* history,
                              const ListData& seen, const MergePlan& plan);

} // namespace quorlyn
