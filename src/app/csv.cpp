// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/csv.h"

#include "app/bytescan.h"

#include <algorithm>

namespace quorlyn {
namespace {

// The cell's text as csvCell gives it, appended.
void appendCell(std::string& out, std::string_view value) {
    // An empty value takes this path too and adds nothing, which leaves an empty cell between its
    // commas.
    if (!containsAnyOf<',', '"', '\r', '\n'>(value)) {
        out.append(value);
        return;
    }
    out += '"';
    for (char c : value) {
        // The extra quote goes in ahead of the original, so a"b comes out as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Counts the filled aliases wherever they stand: with only aliases 1 and 4 set it gives 2, not 4.
std::size_t aliasCount(const NameSlot& slot) {
    std::size_t count = 0;
    for (int j = 1; j <= kAliasCount; ++j)
        count += !slot.alias(j).empty();
    return count;
}

} // namespace

std::string csvCell(std::string_view value) {
    std::string out;
    appendCell(out, value);
    return out;
}

std::string encodeCsv(const ListData& list) {
    // The widest row has to be known before the header is written. Unnamed slots are passed over
    // here just as in the row loop below, so no row written can hold more aliases than
    // aliasColumns.
    std::size_t aliasColumns = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        if (!list.slot(n).name.empty())
            aliasColumns = std::max(aliasColumns, aliasCount(list.slot(n)));

    std::string out = "\xEF\xBB\xBF";
    out += "Name";
    for (int k = 1; k <= kFieldCount; ++k) {
        out += ',';
        // Captions go through the same quoting as values, since a comma in one would shift the
        // columns after it.
        appendCell(out, list.layout(k).fieldName);
    }
    for (std::size_t j = 1; j <= aliasColumns; ++j)
        out += ",Alias " + std::to_string(j);
    out += "\r\n";

    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (slot.name.empty()) continue;
        appendCell(out, slot.name);
        for (int k = 1; k <= kFieldCount; ++k) {
            out += ',';
            appendCell(out, slot.field(k));
        }
        // The aliases in slot order without the gaps between them, then empty cells, so that
        // every row has the header's columns.
        std::size_t written = 0;
        for (int j = 1; j <= kAliasCount; ++j)
            if (!slot.alias(j).empty()) {
                out += ',';
                appendCell(out, slot.alias(j));
                ++written;
            }
        // With aliasColumns 3 and two aliases written, one comma adds the missing empty cell. The
        // subtraction is unsigned and relies on written not exceeding aliasColumns.
        out.append(aliasColumns - written, ',');
        out += "\r\n";
    }
    return out;
}

} // namespace quorlyn
