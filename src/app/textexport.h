// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Save as Text: the list as a plain text file beside the list file, a heading, a rule and
// one line per used name with its nine fields and its aliases.
#include "app/mainwindowstate.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <array>
#include <string>
#include <string_view>

namespace quorlyn {

constexpr int kTextExportLines = 102;

// Lines 1 to 102 (index 0 to 101): the heading, the rule, then one line per name slot, empty
// for a free slot.
std::array<std::string, kTextExportLines> textExportLines(const ListData& list);

// The file's bytes: each non-empty line as one quoted record, in the list files' code page.
std::string encodeTextExport(const ListData& list);

// The directory, the list name as shown and ".txt", with nothing taken off.
std::string textExportPath(std::string_view directory, std::string_view listName);

// What Save as Text did.
enum class TextExportOutcome {
    NotRead, // dir.dat or the list could not be read: nothing was written
    Written,
    WriteFailed,
};

struct TextExportResult {
    TextExportOutcome outcome = TextExportOutcome::NotRead;
    WriteResult write; // the write, when it was tried
};

// menuSaveAsText Click. Reads the list as stored, then replaces the text file as a whole (a
// failed write leaves the old one untouched). The status line reports the write: the failure
// with its reason, or cleared after a success; a list that cannot be read is reported there
// as every command reports it, and nothing is written.
TextExportResult saveAsText(MainWindowState& w, const FileContext& ctx);

} // namespace quorlyn
