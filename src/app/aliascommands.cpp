// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aliascommands.h"

#include "app/boxes.h"
#include "app/currentlist.h"
#include "app/listchange.h"

namespace quorlyn {

namespace {
// Every alias slot of `name` that holds `alias` gets `to`; false when none held it.
bool replaceAlias(ListData& list, const std::string& name, const std::string& alias,
                  const std::string& to) {
    // The scan goes on after a hit, since two slots may hold the same name and one slot the same
    // alias twice. An empty `alias` would match the free alias slots, so both callers rule it out
    // before they get here.
    bool replaced = false;
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = list.slot(n);
        if (slot.name != name) continue;
        for (int j = 1; j <= kAliasCount; ++j) {
            if (slot.alias(j) != alias) continue;
            slot.setAlias(j, to);
            replaced = true;
        }
    }
    return replaced;
}

// How many alias slots the slots of `name` have, all of them taken (0 when one is free or no
// slot holds the name).
int fullAliasSlots(const ListData& list, const std::string& name) {
    int held = 0;
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (slot.name != name) continue;
        for (int j = 1; j <= kAliasCount; ++j)
            if (slot.alias(j).empty()) return 0;
        // Reached only when this slot has no free alias, so the slot counts in full: at 100
        // aliases a slot, a name held by two full slots gives 200. One free alias in a later slot
        // still turns the whole answer into 0.
        held += kAliasCount;
    }
    return held;
}

bool putAlias(ListData& list, const std::string& name, const std::string& alias) {
    // A later slot of the same name is tried only when the earlier ones are full. Whether the name
    // already holds the alias is not looked at here; addAlias counts the holders afterwards.
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = list.slot(n);
        if (slot.name != name) continue;
        for (int j = 1; j <= kAliasCount; ++j) {
            if (slot.alias(j).empty()) {
                slot.setAlias(j, alias);
                return true;
            }
        }
    }
    return false;
}
} // namespace

void addAlias(MainWindowState& w, const FileContext& ctx, ListHistory* history) {
    changeCurrentList(w, ctx, history, ListStepKind::AddAlias,
                      [](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                          // Both texts are copied before fillAliasBox runs, because refilling the
                          // box takes the typed alias away.
                          const std::string name = w.nameText();
                          const std::string alias = w.aliasText();
                          int full = 0;
                          bool added = false;
                          if (!name.empty() && !alias.empty()) {
                              added = putAlias(list, name, alias);
                              // putAlias fails for a full name and for a name in no slot alike.
                              // The count tells them apart: it stays 0 for the unknown name, which
                              // then gets the plain Outcome.
                              if (!added) full = fullAliasSlots(list, name);
                          }
                          // Runs even when nothing was added. With an empty name box it matches
                          // the slots without a name and lists the aliases they hold.
                          fillAliasBox(w, list, name);
                          // The typed alias went from its box as after a success: the line
                          // says it was not taken.
                          Outcome news;
                          if (full > 0) {
                              news = Outcome::about(Happened::AliasesFull);
                              news.detail = name;
                              news.count = full;
                          } else if (added) {
                              // Taken twice, under this name or another: the user hears of it.
                              int held = 0;
                              for (int n = 1; n <= kSlotCount; ++n) {
                                  const NameSlot& s = list.slot(n);
                                  // Aliases left in a slot without a name belong to nobody and
                                  // must not count as a second holder.
                                  if (s.name.empty()) continue;
                                  for (int j = 1; j <= kAliasCount; ++j)
                                      held += s.alias(j) == alias;
                              }
                              // The alias just put in is counted too, so `held` is at least 1
                              // here. If Ann gets "Red" while Bob has it, `held` is 2 and the user
                              // is told.
                              news = held > 1
                                         ? Outcome::nowTwice(ListStepKind::AddAlias, alias, held)
                                         : Outcome::done(ListStepKind::AddAlias);
                          }
                          return news;
                      });
}

void deleteAlias(MainWindowState& w, const FileContext& ctx, ListHistory* history) {
    changeCurrentList(w, ctx, history, ListStepKind::DeleteAlias,
                      [](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                          const std::string name = w.nameText();
                          const std::string alias = w.aliasText();
                          // The empty checks come first and stop the call: with an empty alias,
                          // every free alias slot would count as deleted. A freed slot stays where
                          // it is and the aliases after it don't move up, so a later addAlias can
                          // fill the gap.
                          const bool deleted = !name.empty() && !alias.empty() &&
                                               replaceAlias(list, name, alias, "");
                          fillAliasBox(w, list, name);
                          return deleted ? Outcome::done(ListStepKind::DeleteAlias) : Outcome{};
                      });
}

RenameOutcome renameAlias(MainWindowState& w, const FileContext& ctx, const std::string& newAlias,
                          ListHistory* history) {
    // "" would match every free name slot or every free alias slot.
    if (w.nameText().empty() || w.aliasText().empty()) return RenameOutcome::NothingToRename;
    return renameOutcomeOf(changeCurrentList(
        w, ctx, history, ListStepKind::RenameAlias,
        [&newAlias](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
            const std::string name = w.nameText();
            replaceAlias(list, name, w.aliasText(), newAlias);
            // The order matters: replaceAlias needs the old text still in the box, and refilling
            // the box drops that text, so the new alias is set last.
            fillAliasBox(w, list, name);
            w.setAliasText(newAlias);
            return Outcome::done(ListStepKind::RenameAlias);
        }));
}

} // namespace quorlyn
