// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list the export tests write and the programs that read exports are given.
#include "savedlist.h"

namespace quorlyn::testing {

// Everything a reader can get wrong: separators and backslashes in values, accents, a value
// long enough to fold inside a character, aliases with gaps between their slots, a comma in
// an alias, a free slot, a name with nothing else.
inline ListData exportSample() {
    ListData d = listWithDefaultCaptions();
    NameSlot& ann = d.slot(1);
    ann.name = "Ann \xC3\x85ngstr\xC3\xB6m";
    ann.setAlias(1, "Annie");
    ann.setAlias(4, "A, the first");
    ann.setAlias(9, "Nini");
    ann.setField(1, "Annie");
    ann.setField(2, "30");
    ann.setField(4, "+49 30 1234");
    ann.setField(5, "ann@example.org");
    ann.setField(6, "Z\xC3\xBCrich, " + std::string(58, 'x') + "\xC3\xA9\xC3\xA9 Stra\xC3\x9F" "e 7");
    ann.setField(7, "likes; semicolons \\ and, commas");
    ann.setField(9, "IRC");
    d.slot(3).name = "Bob";
    NameSlot& elo = d.slot(5);
    elo.name = "\xC3\x89lodie";
    elo.setAlias(2, "Lo");
    elo.setField(5, "elo@example.fr");
    return d;
}

} // namespace quorlyn::testing
