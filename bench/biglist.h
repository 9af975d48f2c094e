// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists the figures are measured on: from the empty list New saves to the largest one,
// 100 names with all 10,000 aliases of 32 characters and every field 64 characters.
#include "core/listdata.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorlyn::bench {

// Names filled in the lists measured: empty, a tenth, half, full.
inline const std::vector<std::int64_t> kNamesFilled = {0, 10, 50, 100};

// A text of the given length that differs from slot to slot, printable ASCII with a space.
inline std::string sampleText(int length, int seed) {
    std::string s;
    s.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        s += (i % 9 == 8) ? ' ' : static_cast<char>('a' + (seed * 7 + i * 3) % 26);
    return s;
}

// The designed layout and colors, as Save writes them, and `names` full slots.
inline ListData benchList(int names) {
    static const char* const captions[9] = {"Nickname", "Age",      "Height", "Phone #",  "Email",
                                            "Location", "Comments", "Other",  "Chat Type"};
    ListData d;
    for (int i = 1; i <= kFieldCount; ++i) {
        d.layout(i).labelWidth = StoredValue::single(854.379f);
        d.layout(i).textboxWidth = StoredValue::single(3012.811f);
        d.layout(i).fieldName = captions[i - 1];
    }
    d.colors = {StoredValue::whole(-2147483633), StoredValue::whole(-2147483630),
                StoredValue::whole(16777215), StoredValue::whole(16777215),
                StoredValue::whole(-2147483630)};
    for (int n = 1; n <= names; ++n) {
        NameSlot& s = d.slot(n);
        s.name = sampleText(32, n);
        for (int j = 1; j <= kAliasCount; ++j)
            s.setAlias(j, sampleText(32, n * 131 + j));
        for (int k = 1; k <= kFieldCount; ++k)
            s.setField(k, sampleText(64, n * 17 + k));
    }
    return d;
}

} // namespace quorlyn::bench
