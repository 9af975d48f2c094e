// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/namecommands.h"

#include "app/boxes.h"
#include "app/currentlist.h"
#include "app/listchange.h"

namespace quorlyn {

namespace {
// The boxes after a name command: all names, every alias of the list, both texts empty.
void refillBoxes(MainWindowState& w, const ListData& list) {
    fillNameBox(w, list);
    fillAliasBoxWithAll(w, list);
}
} // namespace

// The lambda does the work on the list that changeCurrentList hands it, and the Outcome it returns
// is the news for the user. Boxes are refilled and fields emptied whether or not a slot was found.
void addName(MainWindowState& w, const FileContext& ctx, ListHistory* history) {
    changeCurrentList(w, ctx, history, ListStepKind::AddName,
                      [](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                          // Copied first, because refillBoxes empties the box's text while the
                          // duplicate count and the news still need the name.
                          const std::string name = w.nameText();
                          // Assumes a full list until a free slot turns up. An empty name starts
                          // as false, so it can't be reported as ListFull.
                          bool full = !name.empty();
                          if (!name.empty()) {
                              for (int n = 1; n <= kSlotCount; ++n) {
                                  NameSlot& slot = list.slot(n);
                                  // An empty name is what marks a slot as free. With slots 1, 2
                                  // and 4 taken, the new name goes into 3.
                                  if (!slot.name.empty()) continue;
                                  // A slot freed by a rename to "" may still hold aliases and
                                  // fields.
                                  slot.clear();
                                  slot.name = name;
                                  full = false;
                                  break;
                              }
                          }
                          refillBoxes(w, list);
                          for (int i = 1; i <= kFieldCount; ++i)
                              w.field(i).text.clear();
                          // The typed name went from its box as after a success: the line says
                          // it was not taken.
                          Outcome news;
                          if (full) {
                              news = Outcome::about(Happened::ListFull);
                              news.count = kSlotCount;
                          } else if (!name.empty()) {
                              // Duplicates are taken, but the user hears of them.
                              int held = 0;
                              // Counts after the insertion, so the new slot is included: 1 means
                              // the name is unique and gives Done, 2 or more gives NowTwice with
                              // that count.
                              for (int n = 1; n <= kSlotCount; ++n)
                                  held += list.slot(n).name == name;
                              news = held > 1 ? Outcome::nowTwice(ListStepKind::AddName, name, held)
                                              : Outcome::done(ListStepKind::AddName);
                          }
                          // For an empty name this is still the default Outcome, Nothing, and not
                          // an empty optional.
                          return news;
                      });
}

void deleteName(MainWindowState& w, const FileContext& ctx, ListHistory* history) {
    changeCurrentList(w, ctx, history, ListStepKind::DeleteName,
                      [](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                          const std::string name = w.nameText();
                          bool deleted = false;
                          // Free slots have empty names, so an empty text would match them all and
                          // clear the aliases and fields they may still hold.
                          if (!name.empty()) {
                              for (int n = 1; n <= kSlotCount; ++n) {
                                  // There is no break after a match: duplicates are allowed, so
                                  // every slot with this name has to be freed.
                                  if (list.slot(n).name != name) continue;
                                  list.slot(n).clear();
                                  deleted = true;
                              }
                          }
                          refillBoxes(w, list);
                          return deleted ? Outcome::done(ListStepKind::DeleteName) : Outcome{};
                      });
}

// Only the two failures have results of their own. Stopped and Written both give Renamed, the one
// outcome on which renameChange closes the dialog.
RenameOutcome renameOutcomeOf(ListChangeEnd end) {
    switch (end) {
    case ListChangeEnd::NotRead:
        return RenameOutcome::ReadFailed;
    case ListChangeEnd::NotWritten:
        return RenameOutcome::WriteFailed;
    case ListChangeEnd::Stopped:
    case ListChangeEnd::Written:
        break;
    }
    return RenameOutcome::Renamed;
}

RenameOutcome renameName(MainWindowState& w, const FileContext& ctx, const std::string& newName,
                         ListHistory* history) {
    // "" would match every free slot.
    if (w.nameText().empty()) return RenameOutcome::NothingToRename;
    return renameOutcomeOf(
        changeCurrentList(w, ctx, history, ListStepKind::RenameName,
                          [&newName](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                              const std::string name = w.nameText();
                              // Renames duplicates together. Only the name is replaced, so aliases
                              // and fields stay in the slot, even when the new name is empty and
                              // thereby frees it.
                              for (int n = 1; n <= kSlotCount; ++n)
                                  if (list.slot(n).name == name) list.slot(n).name = newName;
                              fillNameBox(w, list);
                              // Comes after the refill so that the new name is the text left
                              // standing in the box.
                              w.setNameText(newName);
                              return Outcome::done(ListStepKind::RenameName);
                          }));
}

} // namespace quorlyn
