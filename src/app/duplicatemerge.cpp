// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/duplicatemerge.h"

#include "app/boxes.h"

#include <algorithm>

namespace quorlyn {
namespace {

// The different texts, not empty, of field K in the slots, in slot order.
std::vector<std::string> textsOf(const ListData& list, std::span<const int> slots, int k) {
    std::vector<std::string> texts;
    for (int n : slots) {
        const std::string& t = list.slot(n).field(k);
        if (!t.empty() && std::find(texts.begin(), texts.end(), t) == texts.end())
            texts.push_back(t);
    }
    return texts;
}

bool usableSlots(const ListData& list, std::span<const int> slots) {
    if (slots.size() < 2) return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The range is checked before slot() is called, since || stops at the first true part.
        // Slots count from 1, and a repeated one refuses the whole plan.
        if (slots[i] < 1 || slots[i] > kSlotCount || list.slot(slots[i]).name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (slots[j] == slots[i]) return false;
    }
    return true;
}

} // namespace

std::vector<int> fieldsToPick(const ListData& list, std::span<const int> slots) {
    std::vector<int> out;
    // Uses the same test as mergeSlots, so the fields named here are the ones whose pick is read
    // there.
    for (int k = 1; k <= kFieldCount; ++k)
        if (textsOf(list, slots, k).size() > 1) out.push_back(k);
    return out;
}

MergeRefusal mergeSlots(ListData& list, const MergePlan& plan, int* count) {
    const std::span<const int> slots = plan.slots;
    if (!usableSlots(list, slots)) return MergeRefusal::TooFewSlots;
    // Refers into LIST, so this slot must stay untouched until its name and aliases have been
    // read; it is the last one written.
    const NameSlot& first = list.slot(slots[0]);

    std::array<std::string, kFieldCount> fields;
    for (int k = 1; k <= kFieldCount; ++k) {
        std::vector<std::string> texts = textsOf(list, slots, k);
        if (texts.size() <= 1) {
            fields[k - 1] = texts.empty() ? std::string() : texts[0];
            continue;
        }
        const int pick = plan.picks[k - 1];
        if (pick == kJoinTexts) {
            for (std::size_t i = 0; i < texts.size(); ++i)
                fields[k - 1] += (i ? "; " : "") + texts[i];
        } else if (pick >= 0 && static_cast<std::size_t>(pick) < slots.size()) {
            // The pick is a place in SLOTS, not a slot number: with slots 4 and 9, pick 1 takes
            // slot 9's text, even when that text is empty.
            fields[k - 1] = list.slot(slots[pick]).field(k);
        } else {
            // LIST is still unchanged here, as everything so far went into locals.
            return MergeRefusal::NoPick;
        }
    }

    std::vector<std::string> aliases;
    auto unite = [&](const std::string& a) {
        if (!a.empty() && a != first.name &&
            std::find(aliases.begin(), aliases.end(), a) == aliases.end())
            aliases.push_back(a);
    };
    // Each slot gives its name, then its aliases. "Ann" with alias "A" and "ANN" with alias "B"
    // give "A", "ANN", "B"; the first slot's own name is passed over.
    for (int n : slots) {
        unite(list.slot(n).name); // an alike spelling stays findable as an alias
        for (int j = 1; j <= kAliasCount; ++j)
            unite(list.slot(n).alias(j));
    }
    // The first slot's own aliases come first, in their order.
    std::stable_partition(aliases.begin(), aliases.end(), [&](const std::string& a) {
        for (int j = 1; j <= kAliasCount; ++j)
            if (first.alias(j) == a) return true;
        return false;
    });
    // The limit is tested on the united aliases, where repeats count once, and before the first
    // write to LIST.
    if (aliases.size() > static_cast<std::size_t>(kAliasCount)) {
        if (count) *count = static_cast<int>(aliases.size());
        return MergeRefusal::TooManyAliases;
    }

    NameSlot merged;
    merged.name = first.name;
    for (std::size_t j = 0; j < aliases.size(); ++j)
        merged.setAlias(static_cast<int>(j) + 1, aliases[j]);
    for (int k = 1; k <= kFieldCount; ++k)
        merged.setField(k, fields[k - 1]);
    // The other slots are emptied and the first is then replaced whole, so every text to be kept
    // must already be in MERGED.
    for (std::size_t i = 1; i < slots.size(); ++i)
        list.slot(slots[i]).clear();
    list.slot(slots[0]) = std::move(merged);
    return MergeRefusal::None;
}

ListChangeEnd mergeDuplicates(MainWindowState& w, const FileContext& ctx, ListHistory* history,
                              const ListData& seen, const MergePlan& plan) {
    return changeCurrentList(w, ctx, history, ListStepKind::MergeDuplicates,
                             [&](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                                 // The plan holds slot numbers, which are sure to mean the same
                                 // names only while the whole list equals SEEN.
                                 if (!(list == seen)) {
                                     w.status = Outcome::about(Happened::ChangedSinceRead);
                                     return std::nullopt;
                                 }
                                 // Copied before the merge rewrites the slot. An empty plan
                                 // borrows slot 1 only to have a slot to read; mergeSlots then
                                 // refuses it.
                                 const std::string name =
                                     list.slot(plan.slots.empty() ? 1 : plan.slots[0]).name;
                                 int count = 0;
                                 const MergeRefusal refused = mergeSlots(list, plan, &count);
                                 if (refused == MergeRefusal::TooManyAliases) {
                                     w.status = Outcome::about(Happened::AliasesFull);
                                     w.status.detail = name;
                                     w.status.count = count;
                                     return std::nullopt;
                                 }
                                 if (refused != MergeRefusal::None) return std::nullopt;
                                 // The boxes are filled from LIST, so this has to wait until the
                                 // merge has succeeded.
                                 fillNameBox(w, list);
                                 w.chooseName(name);
                                 fillAliasBox(w, list, name);
                                 Outcome news = Outcome::done(ListStepKind::MergeDuplicates);
                                 news.what = Happened::Merged;
                                 news.detail = name;
                                 // Counts the kept slot too: three slots merged into one give 3.
                                 news.count = static_cast<int>(plan.slots.size());
                                 return news;
                             });
}

} // namespace quorlyn
