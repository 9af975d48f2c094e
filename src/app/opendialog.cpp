// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/opendialog.h"

namespace quorlyn {

// Copies a listed file's name into txtList; an index outside the list, such as -1, changes
// nothing.
void OpenDialog::chooseFile(int index) {
    if (index < 0 || index >= static_cast<int>(browser.files().size())) return;
    txtList = browser.files()[static_cast<std::size_t>(index)];
}

} // namespace quorlyn
