// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindowstate.h"

namespace quorlyn {

MainWindowState::MainWindowState() {
    applyDefaultLayout(*this);
}

void MainWindowState::setListName(std::string text) {
    if (text == listName_) return;
    listName_ = std::move(text);
    listSeen = false;
    buttonenable();
}

void MainWindowState::setNameText(std::string text) {
    if (text == nameText_) return;
    nameText_ = std::move(text);
    buttonenable();
}

void MainWindowState::setAliasText(std::string text) {
    if (text == aliasText_) return;
    aliasText_ = std::move(text);
    buttonenable();
}

void MainWindowState::clearNameItems() {
    nameItems_.clear();
    setNameText("");
}

void MainWindowState::clearAliasItems() {
    aliasItems_.clear();
    setAliasText("");
}

void MainWindowState::setAliasItems(std::vector<std::string> items) {
    clearAliasItems();
    aliasItems_.assign(std::move(items));
}

void MainWindowState::chooseAlias(std::string item) {
    aliasText_ = std::move(item);
    buttonenable();
}

void MainWindowState::buttonenable() {
    auto set = [this](const auto& group, bool on) {
        for (Control c : group)
            setEnabled(c, on);
    };
    // The alias commands follow the alias text; each rule below overrides the ones above it.
    set(kAliasCommands, !aliasText_.empty());
    // No name: neither name nor alias commands.
    if (nameText_.empty()) {
        set(kNameCommands, false);
        set(kAliasCommands, false);
    }
    // A name: the name commands.
    if (!nameText_.empty()) set(kNameCommands, true);
    // No list: nothing that works on a list.
    if (listName_.empty()) {
        set(kListCommands, false);
        set(kNameCommands, false);
        set(kAliasCommands, false);
        return;
    }
    // A list: the ten list commands.
    set(kListCommands, true);
}

void applyDefaultLayout(MainWindowState& w) {
    for (int i = 1; i <= kFieldCount; ++i) {
        FieldRow& f = w.field(i);
        f.caption = kDefaultCaptions[i - 1];
        f.labelWidth = kDefaultLabelWidth;
        f.textboxWidth = kDefaultTextboxWidths[i - 1];
        f.textboxLeft = kTextboxLeft;
    }
}

WindowColors defaultColors() {
    WindowColors c;
    c.labelBack = kDefaultColors[0];
    c.labelText = kDefaultColors[1];
    c.back = kDefaultColors[2];
    c.textboxBack = kDefaultColors[3];
    c.textboxText = kDefaultColors[4];
    return c;
}

} // namespace quorlyn
