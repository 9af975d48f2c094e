// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that treat a list file as the document: New, Open, Save, Save As and Close,
// and choosing a name from cmbName, which shows that name's fields and aliases.
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include "core/listdata.h"

#include <string>
#include <string_view>

namespace quorlyn {

// New: an empty working directory in dir.dat, the list name "List.lst", empty boxes and the
// default appearance. No list file is read or written. A dir.dat that cannot be written ends
// the command there (the status line says why) and gives false.
bool newList(MainWindowState& w, const FileContext& ctx);

// Close: empty boxes and list name, the default appearance; no file is touched.
void closeList(MainWindowState& w);

// txtListName Change: another list, in the folder dir.dat holds now.
void typeListName(MainWindowState& w, const FileContext& ctx, std::string text);

enum class SaveOutcome {
    Saved,           // the list and the field texts went to the file
    FieldsNotStored, // the list went to the file, but no slot holds the name in cmbName
    NotSaved,        // nothing was written; the status line says why
};

// Save: reads the current list whole (a list that ends early, cannot be read or has gone
// since this window read it is not written, see writableAfter, nor one Open did not show
// whole; a missing one never read is a new list), takes captions, widths and colors from the
// window and the field texts for every slot holding the name in cmbName, and writes the whole
// list back, a step for HISTORY when given.
SaveOutcome saveCurrentList(MainWindowState& w, const FileContext& ctx,
                            ListHistory* history = nullptr);

// cmbName Click, after the chosen item became the box's text: the fields of the last slot
// holding that name, the aliases of every such slot, then buttonenable. A list that cannot
// be read completely changes only the status line, which says why (false).
bool selectName(MainWindowState& w, const FileContext& ctx);

// cmbName Click on ITEM as a whole: ITEM becomes the box's text and the selection runs; when
// the list cannot be read the box gets its text back, so the window is as it was but for the
// status line (false).
bool chooseNameItem(MainWindowState& w, const FileContext& ctx, std::string item);

// dir.dat holds one quoted text, so a directory whose path has a double quote in it cannot
// be stored there.
bool storableDirectory(std::string_view directory);

enum class OpenOutcome {
    Opened,  // the list is shown; the dialog closes
    NotRead, // the file could not be read completely: only the status line changed
    Stopped, // dir.dat could not be written, or a width or color spelled no number
};

// cmdOpen Click of the Open dialog: reads DIRECTORY/NAME exactly as named (nothing appended),
// stores the directory in dir.dat and shows the list. A file that cannot be read completely
// changes only the status line, which says why.
OpenOutcome openList(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                     const std::string& name);

// cmdSave Click of the Save As dialog: copies the current list (read whole, as for Save) to
// DIRECTORY/NAME (".lst" appended unless NAME ends in it), stores the directory in dir.dat and
// makes NAME, as typed, the list name, in that folder. A list that ends early goes to another
// file with what could be read of it (the status line says so). True when done (the dialog
// closes); false leaves the window and dir.dat as they were.
bool saveListAs(MainWindowState& w, const FileContext& ctx, std::string_view directory,
                const std::string& name);

} // namespace quorlyn
