// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/duplicates.h"

#include "core/listfile.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace quorlyn {
namespace {

// The next character of a UTF-8 text; a malformed byte stands for itself.
char32_t nextChar(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A plain byte, a stray continuation byte or the lead of a sequence cut off by the end is
    // returned as it is. A lone last byte E9 becomes U+00E9, which folds to "e".
    if (more == 0 || i + more >= s.size()) {
        ++i;
        return b;
    }
    // Keeps the lead byte's own bits. For the bytes C3 A9 more is 1: C3 & 1F = 3, shifted by 6
    // that is C0, and C0 | 29 = E9, the letter é.
    char32_t c = b & (0x3F >> more);
    std::size_t j = i + 1;
    for (int k = 0; k < more; ++k, ++j) {
        const auto n = static_cast<unsigned char>(s[j]);
        if ((n & 0xC0) != 0x80) {
            // Only the lead byte is used up, so the bytes after it are read afresh.
            ++i;
            return b;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i = j;
    return c;
}

// What a letter of Latin-1 (U+00C0 to U+00FF) folds to; "" for the two signs among them.
constexpr const char* kLatin1Fold[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",  // C0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss", // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",  // F0
};

// What one character adds to the alike key: "" for a space, punctuation or another sign.
std::string_view folded(char32_t c, char (&ascii)[2]) {
    // The result may point into ASCII, which a later call can overwrite, so the caller has to
    // append it before calling again.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        ascii[0] = static_cast<char>(c);
        return {ascii, 1};
    }
    if (c >= 'A' && c <= 'Z') {
        ascii[0] = static_cast<char>(c - 'A' + 'a');
        return {ascii, 1};
    }
    // The table starts at C0: é is E9, entry 41, and gives "e".
    if (c >= 0xC0 && c <= 0xFF) return kLatin1Fold[c - 0xC0];
    switch (c) {
    case 0xAA:
        return "a"; // ª
    case 0xBA:
        return "o"; // º
    case 0xB2:
        return "2";
    case 0xB3:
        return "3";
    case 0xB9:
        return "1";
    case 0xB5:
        return "\xC2\xB5"; // µ is a letter with no capital here
    case 0x152:
    case 0x153:
        return "oe";
    case 0x160:
    case 0x161:
        return "s";
    case 0x178:
        return "y";
    case 0x17D:
    case 0x17E:
        return "z";
    case 0x192:
        return "f";
    default:
        return "";
    }
}

std::string joinedNumbers(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        if (!out.empty()) out += ", ";
        out += std::to_string(n);
    }
    return out;
}

std::vector<int> differingFields(const std::vector<DuplicateEntry>& entries,
                                 std::span<const SearchedList> lists) {
    std::vector<int> out;
    for (int k = 1; k <= kFieldCount; ++k) {
        // Comparing with the first entry is enough to find a difference, and ENTRIES must not be
        // empty. An empty text counts here, unlike in fieldsToPick: no text against "Bonn" makes
        // the field differ.
        const std::string& first = lists[entries[0].list].data.slot(entries[0].slot).field(k);
        for (const DuplicateEntry& e : entries)
            if (lists[e.list].data.slot(e.slot).field(k) != first) {
                out.push_back(k);
                break;
            }
    }
    return out;
}

// Keys in the order they were first met, each with its entries.
template <typename Key> class Grouping {
  public:
    std::vector<DuplicateEntry>& at(const Key& key) {
        // try_emplace stores the place the new group is about to take and leaves a known key's
        // place alone. Places stay right when groups_ grows, while the reference handed out is
        // sure to last only until another group is added.
        auto [it, fresh] = index_.try_emplace(key, groups_.size());
        if (fresh) groups_.emplace_back();
        return groups_[it->second];
    }
    std::vector<std::vector<DuplicateEntry>>& groups() { return groups_; }

  private:
    std::unordered_map<Key, std::size_t> index_;
    std::vector<std::vector<DuplicateEntry>> groups_;
};

const NameSlot& slotOf(std::span<const SearchedList> lists, const DuplicateEntry& e) {
    return lists[e.list].data.slot(e.slot);
}

} // namespace

std::string alikeKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    char ascii[2] = {};
    // nextChar moves i on by at least one byte, so the loop ends. "Café Noir" and "cafe-noir" both
    // give "cafenoir".
    for (std::size_t i = 0; i < name.size();)
        key += folded(nextChar(name, i), ascii);
    if (key.empty()) {
        // Nothing but signs: such a name is alike only to itself. The mark keeps it apart
        // from every key of letters.
        key = '\x01';
        key += name;
    }
    return key;
}

std::vector<DuplicateGroup> findDuplicates(std::span<const SearchedList> lists) {
    Grouping<std::string> same;
    Grouping<std::string> alike;
    Grouping<std::string> aliasNames; // alias -> the slots that hold it
    std::vector<DuplicateGroup> twice;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        for (int n = 1; n <= kSlotCount; ++n) {
            const NameSlot& s = lists[l].data.slot(n);
            if (s.name.empty()) continue;
            // A named slot goes into both name groupings; groups of one are dropped further down.
            // The empty alias list is how duplicateGroupText later tells a name group from an
            // alias group.
            same.at(s.name).push_back({l, n, {}});
            alike.at(alikeKey(s.name)).push_back({l, n, {}});
            // Each alias of the slot once, with every number it stands at.
            std::map<std::string_view, std::vector<int>> held;
            // held sorts by text, so the order in which the aliases stand in the slot is kept
            // apart.
            std::vector<std::string_view> order;
            for (int j = 1; j <= kAliasCount; ++j) {
                const std::string& a = s.alias(j);
                if (a.empty()) continue;
                auto& numbers = held[a];
                if (numbers.empty()) order.push_back(a);
                numbers.push_back(j);
            }
            for (std::string_view a : order) {
                const std::vector<int>& numbers = held[a];
                // An alias at 2 and 5 has the numbers {2, 5} and makes a group from this one slot.
                if (numbers.size() > 1)
                    twice.push_back(
                        {DuplicateKind::AliasTwice, std::string(a), {{l, n, numbers}}, {}});
                aliasNames.at(std::string(a)).push_back({l, n, numbers});
            }
        }
    }

    std::vector<DuplicateGroup> out;
    auto nameGroup = [&](DuplicateKind kind, std::vector<DuplicateEntry>& entries) {
        // Braces evaluate from left to right, so the name is read before ENTRIES is moved away.
        // The fields below are therefore compared through the entries now in out.
        out.push_back({kind, slotOf(lists, entries[0]).name, std::move(entries), {}});
        out.back().differingFields = differingFields(out.back().entries, lists);
    };
    for (auto& entries : same.groups())
        if (entries.size() > 1) nameGroup(DuplicateKind::SameName, entries);
    for (auto& entries : alike.groups()) {
        const std::string& first = slotOf(lists, entries[0]).name;
        const bool allSame =
            std::all_of(entries.begin(), entries.end(),
                        [&](const DuplicateEntry& e) { return slotOf(lists, e).name == first; });
        // A lone entry also counts as all the same and is left out. "Ana", "Ana" and "ANA" make a
        // SameName group of two and an AlikeNames group of all three.
        if (!allSame) nameGroup(DuplicateKind::AlikeNames, entries);
    }
    // Collected during the scan but added only here, to stand after the name groups.
    for (DuplicateGroup& g : twice)
        out.push_back(std::move(g));
    for (auto& entries : aliasNames.groups()) {
        const std::string& first = slotOf(lists, entries[0]).name;
        const bool oneName =
            std::all_of(entries.begin(), entries.end(),
                        [&](const DuplicateEntry& e) { return slotOf(lists, e).name == first; });
        // Skips an alias held by one slot, or by slots whose names agree byte for byte; names that
        // are only alike count as different here.
        if (oneName) continue;
        // Read before the entries are moved. aliases[0] exists because these entries are added
        // with at least one number.
        std::string alias = slotOf(lists, entries[0]).alias(entries[0].aliases[0]);
        out.push_back(
            {DuplicateKind::AliasUnderSeveralNames, std::move(alias), std::move(entries), {}});
    }
    return out;
}

std::string duplicateGroupText(const DuplicateGroup& g, std::span<const SearchedList> lists) {
    std::string out;
    // Kept whole in a table: the words stay one string in the program.
    static constexpr const char* kHeadings[] = {
        "Same name: ", "Alike names: ", "Alias twice under one name: ",
        "Alias under several names: "};
    // The kind's value is the index, so the headings must stand in the order of DuplicateKind.
    out += kHeadings[static_cast<int>(g.kind)];
    out += g.text;
    out += '\n';
    for (const DuplicateEntry& e : g.entries) {
        const NameSlot& s = slotOf(lists, e);
        out += "  " + lists[e.list].label + ", slot " + std::to_string(e.slot) + ": " + s.name;
        if (!e.aliases.empty()) {
            out += " (alias " + joinedNumbers(e.aliases) + ")";
        } else {
            std::vector<std::string_view> aliases;
            for (int j = 1; j <= kAliasCount; ++j)
                if (!s.alias(j).empty()) aliases.push_back(s.alias(j));
            if (!aliases.empty()) {
                out += "; aliases: ";
                for (std::size_t i = 0; i < aliases.size(); ++i)
                    out += (i ? ", " : "") + std::string(aliases[i]);
            }
        }
        out += '\n';
    }
    if (!g.differingFields.empty())
        out += "  fields that differ: " + joinedNumbers(g.differingFields) + "\n";
    out += '\n';
    return out;
}

ConsoleResult duplicatesFromCommandLine(const FileContext& ctx,
                                        std::span<const std::string> lists) {
    ConsoleResult r;
    std::vector<SearchedList> read;
    for (const std::string& path : lists) {
        LoadResult load = loadList(ctx, path);
        if (!load.complete()) {
            // One failed list sets the status for the whole run, and later successes do not reset
            // it. Whatever was loaded of it is not searched.
            r.exitCode = 1;
            r.err += readFailureText(ctx, path, load);
            continue;
        }
        read.push_back({path, std::move(load.data)});
    }
    // Entry indices count in READ, not in LISTS: if the first of three paths fails, list 0 is the
    // second path. The texts must therefore be made from READ as well.
    for (const DuplicateGroup& g : findDuplicates(read))
        r.out += duplicateGroupText(g, read);
    return r;
}

} // namespace quorlyn
