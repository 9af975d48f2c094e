// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each action does to the model: the program's rules for the commands a user gives and
// for what happens behind the window's back.
#include "model.h"

#include <optional>
#include <string>

namespace quorlyn::model {

enum class FieldEdit { EndBackspace, EndType, HomeType, HomeDelete };
const char* editName(FieldEdit e);

// The open faults the model knows of while they are being mended: each entry, while it is on,
// keeps the test off the one action or check that would hit it (kPendingFaults in steps.cpp).
enum class Pending {
    // none open now
};
bool pending(Pending p);
const char* pendingName(Pending p);
const char* pendingId(Pending p);

void doNew(Model& m);
void doOpen(Model& m, const std::string& folder, const std::string& name);
void doSave(Model& m);
void doSaveAs(Model& m, const std::string& folder, const std::string& name);
void doClose(Model& m);
// Typed into the box over all it held; characters a list cannot keep are refused.
void typeName(Model& m, const std::string& text);
void typeAlias(Model& m, const std::string& text);
void typeField(Model& m, int field, const std::string& text);
// Pasted over all the box held.
void pasteField(Model& m, int field, const std::string& text);
void editField(Model& m, int field, FieldEdit edit);
// The item of the name box chosen (Up, Down or a click); -1: none, nothing happens.
void chooseName(Model& m, int index);
int nameStep(const Model& m, int by);
void addName(Model& m);
void deleteName(Model& m);
void addAlias(Model& m);
void deleteAlias(Model& m);
void renameName(Model& m, const std::string& to);
void renameAlias(Model& m, const std::string& to);
// A list name typed into the List Name box: the list in the folder dir.dat names then.
void typeListName(Model& m, const std::string& text);
// Format, Fields: caption FIELD typed, OK.
void fieldsOk(Model& m, int field, const std::string& caption);
// Format, Layout: the label (or text box) size of FIELD typed, OK.
void layoutOk(Model& m, int field, bool label, const std::string& size);
// Format, Colors: palette number typed into box BOX (0 label back, 1 label text, 2 window,
// 3 text box back, 4 text box text), OK.
void colorsOk(Model& m, int box, const std::string& number);
void undo(Model& m);
void redo(Model& m);
// A second window in the same folder opens FOLDER/NAME and adds the name NEW.
void secondWindow(Model& m, const std::string& folder, const std::string& name,
                  const std::string& added);
// The window's close button. ANSWER to the question about unsaved fields: 'S'ave,
// 'D'iscard or 'C'ancel. True when the window closed (the program is then started again).
bool closeWindow(Model& m, char answer);
void restart(Model& m);

// Whether the command is offered (its menu item and button enabled).
bool listCommands(const Model& m);
bool nameCommands(const Model& m);
bool aliasCommands(const Model& m);

// The text a paste puts in: line breaks become spaces, double quotes apostrophes; nothing
// when another character cannot be kept.
std::optional<std::string> pasted(const std::string& text);
// A text without the characters a list cannot keep, and whether one was dropped.
std::string typed(const std::string& text, bool& refused);

} // namespace quorlyn::model
