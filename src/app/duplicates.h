// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding duplicates in one list or in the lists of a folder: names that are the same byte for
// byte (as the commands compare them), names that are alike (they differ only in case,
// spacing, accents or punctuation), aliases that stand twice under one name and aliases that
// stand under several names. Nothing here changes a list.
#include "app/listexport.h"
#include "core/filecontext.h"
#include "core/listdata.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// A list searched, with what the groups call it (its file name, or its path).
struct SearchedList {
    std::string label;
    ListData data;
};

// The text two names are compared by when alike: letters without their accents and in lower
// case (ligatures and ß spelled out), digits; spaces, punctuation and other signs left out.
// Texts hold the characters of code page 1252; a name of nothing but signs keeps its own
// text, so "..." is alike only to "...".
std::string alikeKey(std::string_view name);
inline bool areAlike(std::string_view a, std::string_view b) {
    return alikeKey(a) == alikeKey(b);
}

enum class DuplicateKind {
    SameName,               // one name in two or more slots
    AlikeNames,             // names alike but not all the same
    AliasTwice,             // an alias at two or more places under one slot's name
    AliasUnderSeveralNames, // one alias under slots of different names
};

// One place a group is found in: the list (an index into the lists searched) and the slot;
// for the alias groups the alias' numbers in that slot.
struct DuplicateEntry {
    std::size_t list = 0;
    int slot = 0;
    std::vector<int> aliases;
    bool operator==(const DuplicateEntry&) const = default;
};

struct DuplicateGroup {
    DuplicateKind kind = DuplicateKind::SameName;
    std::string text;                    // the name or alias, as in the first entry
    std::vector<DuplicateEntry> entries; // in list order, then slot order
    // Name groups: the fields (1 to 9) whose texts are not the same in every entry.
    std::vector<int> differingFields;
    bool operator==(const DuplicateGroup&) const = default;
};

// Every group in LISTS, names first (same, then alike), then aliases (twice, then under
// several names); within a kind in the order of the first entry. Free slots are left out.
std::vector<DuplicateGroup> findDuplicates(std::span<const SearchedList> lists);

// A group as `quorlyn --duplicates` prints it: a heading line, then one line per entry with
// its list, slot, name and aliases (and the fields that differ), then an empty line.
std::string duplicateGroupText(const DuplicateGroup& g, std::span<const SearchedList> lists);

// `--duplicates LIST...`: each list as given (relative to the current directory) read whole,
// then the groups of those read for standard output, a group a paragraph (nothing when there
// are none). A list not read whole is one line on standard error and exit status 1; the
// others are still searched.
ConsoleResult duplicatesFromCommandLine(const FileContext& ctx, std::span<const std::string> lists);

} // namespace quorlyn
