// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine field texts as the list file holds them for the chosen name, as far as the window
// last showed or saved them: while the field boxes hold other texts, the window says that
// the fields are not saved.
#include "app/mainwindowstate.h"
#include "core/listdata.h"

#include <array>
#include <string>

namespace quorlyn {

class SavedFields {
  public:
    // After the fields came from the file or went to it: choosing a name, Save, New, Open,
    // Close, Undo and Redo.
    void take(const MainWindowState& w) {
        for (int k = 1; k <= kFieldCount; ++k)
            texts_[static_cast<std::size_t>(k - 1)] = w.field(k).text;
        name_ = w.nameText();
    }
    // After Add Name: the boxes it emptied are the fields of the name it added. When it could
    // not read the list, the boxes keep their texts and what was saved stays as it was.
    void takeEmptied(const MainWindowState& w) {
        for (int k = 1; k <= kFieldCount; ++k)
            if (!w.field(k).text.empty()) return;
        take(w);
    }
    bool differ(const MainWindowState& w) const {
        for (int k = 1; k <= kFieldCount; ++k)
            if (texts_[static_cast<std::size_t>(k - 1)] != w.field(k).text) return true;
        return false;
    }
    // Typing a command must not throw away: the boxes differ from what was saved and are not
    // all empty (emptied boxes are typing cleared).
    bool typing(const MainWindowState& w) const {
        if (!differ(w)) return false;
        for (int k = 1; k <= kFieldCount; ++k)
            if (!w.field(k).text.empty()) return true;
        return false;
    }
    // The name chosen when the texts were last taken: the name the boxes' texts belong to.
    const std::string& name() const { return name_; }
    const std::array<std::string, kFieldCount>& texts() const { return texts_; }

  private:
    std::array<std::string, kFieldCount> texts_{};
    std::string name_;
};

} // namespace quorlyn
