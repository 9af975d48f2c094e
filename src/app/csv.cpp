// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/csv.h"

#include <algorithm>
#include <vector>

namespace quorlyn {
namespace {

std::vector<const std::string*> aliasesOf(const NameSlot& slot) {
    std::vector<const std::string*> a;
    for (int j = 1; j <= kAliasCount; ++j)
        if (!slot.alias(j).empty()) a.push_back(&slot.alias(j));
    return a;
}

void addRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        out += csvCell(cells[i]);
    }
    out += "\r\n";
}

} // namespace

std::string csvCell(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string encodeCsv(const ListData& list) {
    std::size_t aliasColumns = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        if (!list.slot(n).name.empty())
            aliasColumns = std::max(aliasColumns, aliasesOf(list.slot(n)).size());

    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> row{"Name"};
    for (int k = 1; k <= kFieldCount; ++k)
        row.push_back(list.layout(k).fieldName);
    for (std::size_t j = 1; j <= aliasColumns; ++j)
        row.push_back("Alias " + std::to_string(j));
    addRow(out, row);

    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (slot.name.empty()) continue;
        row.assign(1, slot.name);
        for (int k = 1; k <= kFieldCount; ++k)
            row.push_back(slot.field(k));
        const auto aliases = aliasesOf(slot);
        for (std::size_t j = 0; j < aliasColumns; ++j)
            row.push_back(j < aliases.size() ? *aliases[j] : std::string());
        addRow(out, row);
    }
    return out;
}

} // namespace quorlyn
