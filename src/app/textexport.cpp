// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textexport.h"

#include "app/currentlist.h"
#include "core/codepage.h"
#include "core/record.h"
#include "core/workdir.h"

namespace quorlyn {

// Turns the current list into a text file. The lines are first built as UTF-8 in a fixed array,
// then converted to code page 1252 and written as one quoted record each, and the result replaces
// the file beside the list. Nothing is written unless the list was read.
std::array<std::string, kTextExportLines> textExportLines(const ListData& list) {
    std::array<std::string, kTextExportLines> lines;
    std::string& heading = lines[0];
    heading = "Name  \\  ";
    for (int k = 1; k <= kFieldCount; ++k) {
        if (k > 1) heading += "  \\  ";
        heading += list.layout(k).fieldName;
    }
    heading += "  \\  Alias'";
    lines[1] = std::string(121, '-');

    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (slot.name.empty()) continue;
        std::string& line = lines[1 + n];
        line = slot.name;
        for (int k = 1; k <= kFieldCount; ++k) {
            line += " \\ ";
            line += slot.field(k);
        }
        line += " \\ ";
        for (int j = 1; j <= kAliasCount; ++j)
            if (!slot.alias(j).empty()) {
                // The separator follows each alias, the last included: aliases A and B end the
                // line as "A, B, ".
                line += slot.alias(j);
                line += ", ";
            }
    }
    return lines;
}

std::string encodeTextExport(const ListData& list) {
    std::string out;
    // Skips the lines of free slots, so gaps in the list don't show in the file.
    for (const std::string& line : textExportLines(list))
        if (!line.empty()) WriteRecord(out, {quotedItem(utf8ToCp1252(line))});
    return out;
}

std::string textExportPath(std::string_view directory, std::string_view listName) {
    return plainListPath(directory, listName) + ".txt";
}

// The new file takes only the read and write bits of the list's mode: 0755 becomes 0644.
TextExportResult saveAsText(MainWindowState& w, const FileContext& ctx) {
    TextExportResult r;
    // A list that cannot be read leaves no empty or partial text file behind.
    const CurrentList list = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, list)) return r;
    // A new text file is open to no more users than the list it shows.
    r.write = replaceFile(ctx, textExportPath(list.folder, w.listName()),
                          encodeTextExport(list.load.data),
                          SaveRules{static_cast<mode_t>(list.load.fileMode & 0666)});
    r.outcome = r.write.ok ? TextExportOutcome::Written : TextExportOutcome::WriteFailed;
    reportWrite(w, r.write);
    return r;
}

} // namespace quorlyn
