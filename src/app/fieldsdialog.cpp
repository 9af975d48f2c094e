// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldsdialog.h"

#include "app/appearance.h"
#include "app/currentlist.h"
#include "app/listchange.h"

namespace quorlyn {

// Carries the nine field names between the dialog's boxes and the list file. load copies them in
// from disk, defaults resets them, and ok writes them back through changeCurrentList, which hands
// its callback the list to change. The boxes count from 0 and the list's fields from 1, hence the
// i - 1 on each copy.
std::array<std::string, kFieldCount> FieldsDialog::defaultNames() {
    std::array<std::string, kFieldCount> names;
    for (int i = 0; i < kFieldCount; ++i)
        names[i] = kDefaultCaptions[i];
    return names;
}

void FieldsDialog::load(const FileContext& ctx, const MainWindowState& w) {
    const CurrentList current = loadCurrentList(ctx, w);
    if (!current.complete()) return;
    for (int i = 1; i <= kFieldCount; ++i)
        txtNewValues[i - 1] = current.load.data.layout(i).fieldName;
}

void FieldsDialog::defaults() {
    txtNewValues = defaultNames();
}

DialogEnd FieldsDialog::ok(const FileContext& ctx, MainWindowState& w, ListHistory* history) const {
    const ListChangeEnd end =
        changeCurrentList(w, ctx, history, ListStepKind::Fields,
                          [this](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
                              for (int i = 1; i <= kFieldCount; ++i)
                                  list.layout(i).fieldName = txtNewValues[i - 1];
                              // Comes after the loop because the captions are taken from the list,
                              // which must hold the new names by then.
                              applyListCaptions(w, list);
                              return Outcome::done(ListStepKind::Fields);
                          });
    return end == ListChangeEnd::Written ? DialogEnd::Close : DialogEnd::StayOpen;
}

} // namespace quorlyn
