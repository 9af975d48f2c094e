// SPDX-License-Identifier: GPL-3.0-or-later
// The faults the random sequences found, each as the shortest sequence that showed it.
#include "actions.h"

namespace quorlyn::model {

// Each entry is a label for the failure message, the steps in the order they run, and the open
// fault that lets the test skip it; nullopt means it runs every time. Order carries the meaning.
// cutShort comes after open because the model's Open refuses a list it cannot read whole. In the
// case with remove, colors reads the file first and so marks it seen; once it is deleted, fields
// then reports a failed read, where an unseen new list would be told as not saved yet.
std::vector<Regression> regressions() {
    using namespace act;
    // Far over 4 KB and no multiple of it: 40003 is 9 * 4096 + 3139. With no quotes or line
    // breaks, pasting has nothing to replace, so lengths are easy to follow: End, Backspace leaves
    // 40002 characters, and typing one at each end gives 40005.
    const std::string longComment(40003, 'c');
    return {
        {"a field over 4 KB edited at its end keeps the rest of its text",
         {pasteField(7, longComment), typeAlias("an"), editField(7, FieldEdit::EndBackspace)}, std::nullopt},
        {"a field over 4 KB edited at both ends is saved whole",
         {open("D1", "List.lst"), pick(2), pasteField(1, longComment),
          editField(1, FieldEdit::EndType), editField(1, FieldEdit::HomeType), save()}, std::nullopt},
        {"New, then Save, after a List.lst was opened from another folder: Save creates it",
         {open("D1", "List.lst"), newList(), save()}, std::nullopt},
        {"New, then Save As, after a List.lst was opened from another folder",
         {open("D2", "List.lst"), newList(), saveAs("D1", "Copy")}, std::nullopt},
        {"a second window's Open does not move the first one's list",
         {open("D1", "List.lst"), secondWindow("D2", "List.lst", "Bee"), pick(0), typeAlias("an"),
          addAlias()}, std::nullopt},
        {"Undo of Fields keeps the colors not saved",
         {open("D1", "List.lst"), colors(0, "9"), fields(1, "Tall"), undo()}, std::nullopt},
        {"Undo of Layout puts back the widths, not the captions the window does not show",
         {newList(), save(), fields(1, "Ph, #"), newList(), layout(1, false, "100"), undo()}, std::nullopt},
        {"Save As of a list that ends early writes what was read to the other file",
         {open("D1", "List.lst"), cutShort("D1/List.lst", 50), saveAs("D2", "Copy")}, std::nullopt},
        {"the closing question's Save with no list current writes no file",
         {open("D2", "List.lst"), close(), editField(1, FieldEdit::HomeType), closeWindow('S')}, std::nullopt},
        {"Add Name says that it threw away the fields typed for the name before",
         {open("D2", "List.lst"), pick(0), typeField(1, "x"), typeName("Zed"), addName()}, std::nullopt},
        {"a new list whose file a command found, then deleted, cannot be read: Save does not "
         "make it again, so it is not \"not saved yet\"",
         {newList(), save(), newList(), colors(0, ""), remove("List.lst"), fields(2, "Nick")},
         std::nullopt},
        {"Colors OK replaces the status line of the command before",
         {newList(), typeField(2, "x"), closeWindow('S'), colors(0, "6")}, std::nullopt},
    };
}

} // namespace quorlyn::model
