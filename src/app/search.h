// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Search window: every name, field value and alias of the current list that equals the
// typed text exactly, one line of black and blue text per hit.
#include "app/mainwindowstate.h"
#include "app/textsurface.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <string>
#include <string_view>

namespace quorlyn {

// The column where the caption of a field or alias hit starts.
constexpr int kSearchCaptionColumn = 30;

// What frmSearch shows in its controls.
struct SearchWindowState {
    std::string searchText;       // txtSearch
    bool focusSearchText = false; // set by a search: txtSearch is to take the keyboard focus
    int hits = -1; // how many the last search that read the list found (-1: none yet)
};

// Writes the hit lines for a text, slot by slot: the name, fields 1 to 9, aliases 1 to 100.
// An empty text finds nothing. The surface is written to as it stands (not cleared). Gives the
// number of hit lines written.
int writeSearchHits(const ListData& list, std::string_view text, TextSurface& surface);

// cmdSearch Click. Reads the list the main window names (".lst" appended as for every other
// command); when it is read, clears the surface, lists the hits and keeps their number. In every
// outcome the search text is emptied and asks for the focus; when the list cannot be read the
// previous results stay as they are and the main window's status line says why.
void search(SearchWindowState& s, MainWindowState& w, const FileContext& ctx, TextSurface& surface);

} // namespace quorlyn
