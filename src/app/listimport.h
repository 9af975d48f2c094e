// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import: vCard cards (2.1 with quoted-printable and charsets, 3.0, 4.0) or a CSV table (comma
// or semicolon, UTF-8 with or without a byte order mark, else code page 1252) read into
// entries, and the entries merged into a list: a name the list holds gets the aliases it lacks
// (in order) and its empty fields filled; a new name takes the first free slot.
#include "app/listexport.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// One person of the file, UTF-8. Fields are numbered as the list's, from 0 here.
struct ImportEntry {
    std::string name;
    std::vector<std::string> aliases;
    std::array<std::string, kFieldCount> fields;
};

enum class ImportFault {
    None,
    NotVcardOrCsv, // neither a card nor a header row with a name column
    CardNotEnded,  // BEGIN:VCARD with no END:VCARD, or a line outside a card
    BadCharset,    // a charset the program cannot read, or bytes that are not in it
    QuoteNotEnded, // a quoted CSV cell that runs to the end of the file
};

struct ImportFile {
    std::vector<ImportEntry> entries;
    // The captions the file names (the export's own cards and tables carry them).
    std::optional<std::array<std::string, kFieldCount>> captions;
    ImportFault fault = ImportFault::None;
    int badLine = 0; // the first bad line, from 1, when fault is not None
};

// The file's bytes read as vCard or as CSV, whichever they are. CAPTIONS are the list's: they
// tell which field a plain e-mail, phone or note goes to when the file names no captions of
// its own, and which CSV column holds which field.
ImportFile parseImport(std::string_view bytes, const std::array<std::string, kFieldCount>& captions);
ImportFile parseVcards(std::string_view bytes, const std::array<std::string, kFieldCount>& captions);
ImportFile parseCsv(std::string_view bytes, const std::array<std::string, kFieldCount>& captions);

// What a merge did.
struct ImportReport {
    std::vector<std::string> added;  // new names, in the file's order
    std::vector<std::string> merged; // names the list held already
    std::vector<std::string> noRoom; // names left out: every slot was taken
    int aliasesLeftOut = 0;          // aliases over the 100 a name has room for
    // Texts left out because they hold a character the list cannot keep (outside code page
    // 1252), each as it was in the file.
    std::vector<std::string> notKept;
    bool captionsTaken = false;
    bool changed() const { return !added.empty() || changedExisting || captionsTaken; }
    bool changedExisting = false;
};

// Merges FILE into LIST. The file's captions are taken only when the list holds no name yet.
// Line ends in a text become spaces and double quotes apostrophes, as pasting does.
ImportReport mergeImport(ListData& list, const ImportFile& file);

// `--import=FILE LIST`: LIST read whole, FILE read and merged, LIST replaced once when
// anything changed; what was added, merged and left out on standard output. A file that
// cannot be read, is no vCard or CSV, or a list that cannot be written: exit status 1, one
// line naming the file (and the first bad line), the list untouched.
ConsoleResult importFromCommandLine(const FileContext& ctx, std::string_view file,
                                    std::string_view list);

} // namespace quorlyn
