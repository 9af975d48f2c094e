// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saveasdialog.h"

#include "app/currentlist.h"
#include "app/filecommands.h"

namespace quorlyn {
namespace {

// The folder of the window's list.
std::string startDirectory(const FileContext& ctx, const MainWindowState& w) {
    const auto d = listFolder(ctx, w);
    return d && !d->empty() ? *d : ctx.currentDirectory();
}

} // namespace

SaveAsDialog::SaveAsDialog(const FileContext& ctx, const MainWindowState& w)
    : browser(ctx, startDirectory(ctx, w)) {
    // Goes through setList so that the button's state matches the initial name from the start.
    setList(w.listName());
}

void SaveAsDialog::setList(std::string text) {
    txtList_ = std::move(text);
    cmdSaveEnabled_ = !txtList_.empty();
}

void SaveAsDialog::chooseFile(int index) {
    // Ignores an index outside the file list, such as -1; with three files, 0 to 2 are accepted.
    if (index < 0 || index >= static_cast<int>(browser.files().size())) return;
    setList(browser.files()[static_cast<std::size_t>(index)]);
}

bool SaveAsDialog::save(MainWindowState& w, const FileContext& ctx) const {
    // Holds the rule here too, so a call made while the button is disabled writes nothing.
    if (!cmdSaveEnabled_) return false;
    return saveListAs(w, ctx, browser.path(), txtList_);
}

} // namespace quorlyn
