// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search.h"

#include "app/currentlist.h"
#include "app/translate.h"

namespace quorlyn {

namespace {

// Searches the current list for an exact text and writes the hits to a text surface. A search
// loads the list first and touches the surface only if the read succeeded; the slots are then
// walked in order, and each match becomes one line through one of two small writers, with captions
// in black and the matched value in blue.
void hitOnName(TextSurface& out, const std::string& name) {
    out.setColor(textcolor::Black);
    out.write(translate("Search", "Name="));
    out.setColor(textcolor::Blue);
    out.write(name);
    out.newLine();
}

// A field or alias hit: the slot's name, then from column 30 what was found and its value.
void hitBeside(TextSurface& out, const std::string& name, std::string_view caption,
               std::string_view equals, std::string_view value) {
    out.setColor(textcolor::Black);
    out.write(translate("Search", "Name="));
    out.write(name);
    out.tabTo(kSearchCaptionColumn);
    out.write(caption);
    out.write(equals);
    out.setColor(textcolor::Blue);
    out.write(value);
    out.newLine();
}

} // namespace

int writeSearchHits(const ListData& list, std::string_view text, TextSurface& surface) {
    int hits = 0;
    // Without this, an empty text would equal the name of each free slot and each blank field and
    // alias.
    if (text.empty()) return hits;
    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        // The three checks are independent, so one slot can give several lines: a text that is
        // both its name and one of its aliases counts as 2 hits.
        if (slot.name == text) {
            hitOnName(surface, slot.name);
            ++hits;
        }
        for (int k = 1; k <= kFieldCount; ++k) {
            if (slot.field(k) != text) continue;
            hitBeside(surface, slot.name, list.layout(k).fieldName, "=", slot.field(k));
            ++hits;
        }
        for (int j = 1; j <= kAliasCount; ++j) {
            if (slot.alias(j) != text) continue;
            hitBeside(surface, slot.name, translate("Search", "Alias="), "", slot.alias(j));
            ++hits;
        }
    }
    return hits;
}

void search(SearchWindowState& s, MainWindowState& w, const FileContext& ctx,
            TextSurface& surface) {
    const CurrentList current = loadCurrentList(ctx, w);
    if (reportRead(w, ctx, current)) {
        surface.clear();
        s.hits = writeSearchHits(current.load.data, s.searchText, surface);
        w.status = Outcome::found(s.hits);
    }
    // Runs after a failed read as well, so the box is ready for the next text either way.
    s.searchText.clear();
    s.focusSearchText = true;
}

} // namespace quorlyn
