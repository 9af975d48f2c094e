// SPDX-License-Identifier: GPL-3.0-or-later
#include "model.h"

#include <cstdio>
#include <stdexcept>

namespace quorlyn::model {

namespace {
// The values from 0x80000000 up don't fit a signed 32-bit integer, so they are cast from unsigned
// and turn negative; this one goes into a list as -2147483633.
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000FU);
constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012U);
constexpr std::int32_t kWhiteColor = 0x00FFFFFF;

// The code points of a UTF-8 text.
std::u32string codePoints(const std::string& s) {
    // Takes well-formed UTF-8 for granted: the lead byte alone decides how many bytes follow, and
    // continuation bytes are not checked. The euro sign E2 82 AC gives 2, then 0x82, then 0x20AC.
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int more;
        if (c < 0x80) cp = c, more = 0;
        else if ((c >> 5) == 6) cp = c & 0x1F, more = 1;
        else if ((c >> 4) == 14) cp = c & 0x0F, more = 2;
        else cp = c & 0x07, more = 3;
        ++i;
        // The second condition ends a character cut off at the end of the text instead of reading
        // past it.
        for (int k = 0; k < more && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// The byte of the Western code page for a character, or -1. Only the characters the test
// types are needed beyond Latin-1: the euro sign.
int byteOf(char32_t c) {
    // Records are quoted without any escape, so a quote or a line break inside a text would end
    // its record early.
    if (c == U'"' || c == U'\r' || c == U'\n') return -1;
    if (c < 0x80) return c >= 0x20 || c == U'\t' ? static_cast<int>(c) : -1;
    if (c == U'\u20AC') return 0x80;
    // From 0xA0 to 0xFF the code point and the byte are the same number; 0x80 to 0x9F are refused
    // as characters.
    if (c >= 0xA0 && c <= 0xFF) return static_cast<int>(c);
    return -1;
}

void record(std::string& out, const std::string& text) {
    out += '"';
    out += toCodePage(text);
    out += "\"\r\n";
}
} // namespace

Look defaultLook() {
    // The arrays run in parallel: index i is the same field in the captions and both widths, and
    // the same index in a List's layout.
    Look l;
    l.captions = {"Nickname", "Age", "Height", "Phone #", "Email",
                  "Location", "Comments", "Other", "Chat Type"};
    l.labelWidth.fill(854.379f);
    l.textboxWidth = {3012.811f, 614.553f, 614.553f, 1214.118f, 3012.811f,
                      3012.811f, 3012.811f, 3012.811f, 3012.811f};
    l.colors = {kButtonFace, kButtonText, kWhiteColor, kWhiteColor, kButtonText};
    return l;
}

Look startLook() {
    // Differs from the default look only in the last two colors, so applying a fresh list to a
    // window just started does change its look.
    Look l = defaultLook();
    l.colors[3] = static_cast<std::int32_t>(0x80000005U);
    l.colors[4] = static_cast<std::int32_t>(0x80000008U);
    return l;
}

std::string widthText(float width) {
    char buf[64];
    // Seven significant digits drop the noise of a float: 3012.811f gives "3012.811" and 2000.5f
    // gives "2000.5".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(width));
    return buf;
}

void putLook(const Look& look, List& list) {
    // Only the look records are replaced; names, aliases and fields already in the list stay.
    // Colors are written as signed decimals, so white becomes 16777215 and the system colors
    // negative numbers.
    for (int i = 0; i < kFields; ++i)
        list.layout[i] = {widthText(look.labelWidth[i]), widthText(look.textboxWidth[i]),
                          look.captions[i]};
    for (int i = 0; i < 5; ++i)
        list.colors[i] = std::to_string(look.colors[i]);
}

List freshList() {
    // A plain List has empty width and color texts, which would be encoded as empty items; the
    // default look fills them in.
    List l;
    putLook(defaultLook(), l);
    return l;
}

// A width item as written: a number, or a text (quoted) that spells one.
float widthOf(const std::string& item) {
    std::string t = item;
    // The length check keeps a lone quote from being cut. What strtof can't read as a number gives
    // 0, and it stops at the first character that doesn't belong to one.
    if (t.size() >= 2 && t.front() == '"') t = t.substr(1, t.size() - 2);
    return std::strtof(t.c_str(), nullptr);
}

Look lookOf(const List& list) {
    // Goes the opposite way to putLook, but the written form is lost: "900" and a quoted "900"
    // give the same width.
    Look l;
    for (int i = 0; i < kFields; ++i) {
        l.captions[i] = list.layout[i].caption;
        l.labelWidth[i] = widthOf(list.layout[i].labelWidth);
        l.textboxWidth[i] = widthOf(list.layout[i].textboxWidth);
    }
    for (int i = 0; i < 5; ++i)
        l.colors[i] = static_cast<std::int32_t>(std::strtol(list.colors[i].c_str(), nullptr, 10));
    return l;
}

std::string toCodePage(const std::string& utf8) {
    std::string out;
    for (char32_t c : codePoints(utf8)) {
        const int b = byteOf(c);
        // Throws rather than substitutes, so that a slip in the model stops the test instead of
        // passing as a difference in bytes. Text from the window has to pass carriable first.
        if (b < 0) throw std::logic_error("the model put an uncarriable character into a list");
        out += static_cast<char>(b);
    }
    return out;
}

bool carriable(const std::string& utf8) {
    // Asks the same byteOf as toCodePage, so a text accepted here can't make that one throw. An
    // empty text is accepted.
    for (char32_t c : codePoints(utf8))
        if (byteOf(c) < 0) return false;
    return true;
}

std::string encode(const List& list) {
    // Each slot is 1 name, 100 aliases and 9 fields, 110 records; 100 slots make 11,000, and 9
    // layout records and 1 of colors bring it to 11,010. An empty record takes 4 bytes, so a list
    // without names has 44,000 bytes of slots and fits the reserved space.
    std::string out;
    out.reserve(48 * 1024);
    for (const Slot& s : list.slot) {
        record(out, s.name);
        for (const auto& a : s.aliases)
            record(out, a);
        for (const auto& f : s.fields)
            record(out, f);
    }
    // The widths go out exactly as held, with quotes only if the item has them, while the caption
    // is always converted and quoted.
    for (const LayoutRecord& r : list.layout)
        out += r.labelWidth + "," + r.textboxWidth + ",\"" + toCodePage(r.caption) + "\"\r\n";
    out += list.colors[0] + "," + list.colors[1] + "," + list.colors[2] + "," + list.colors[3] +
           "," + list.colors[4] + "\r\n";
    return out;
}

std::string dirDatFor(const std::optional<std::string>& folder) {
    // No folder gives an empty quoted text; "" gives "@ROOT@/" and "D1" gives "@ROOT@/D1/", each
    // in quotes and ending in a slash.
    if (!folder) return "\"\"\r\n";
    return "\"" + kRoot + "/" + (folder->empty() ? "" : *folder + "/") + "\"\r\n";
}

std::string join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string listFileName(const std::string& listName) {
    // The ending is compared by exact case: "Friends" and "Friends.LST" both get ".lst" added,
    // "Friends.lst" stays as it is.
    if (listName.size() >= 4 && listName.compare(listName.size() - 4, 4, ".lst") == 0)
        return listName;
    return listName + ".lst";
}

const char* statusName(Status s) {
    switch (s) {
    case Status::Nothing: return "nothing";
    case Status::ReadFailed: return "could not read";
    case Status::NotSavedYet: return "not saved yet";
    case Status::SaveFailed: return "could not save";
    case Status::ListFull: return "the list is full";
    case Status::AliasesFull: return "no more aliases";
    case Status::FieldsNotStored: return "fields not saved";
    case Status::NotTyped: return "not typed";
    case Status::NotPasted: return "not pasted";
    case Status::NotANumber: return "not a number";
    case Status::TypedFieldsFirst: return "save or clear the typed fields first";
    case Status::StepUnreadable: return "the step's list cannot be read";
    case Status::StepChangedOutside: return "the step's list was changed by another program";
    case Status::SavedWhatWasRead: return "saved what could be read";
    case Status::NoListToSave: return "no list to save";
    case Status::Done: return "done";
    case Status::Undone: return "undone";
    case Status::TypedFieldsDropped: return "typed fields not saved";
    case Status::NowTwice: return "now in the list more than once";
    case Status::Unknown: return "(any)";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new status is left out.
    return "?";
}

List File::partial() const {
    List l;
    if (!cutFrom) return l;
    // Record r belongs to slot r / 110, at place r % 110: 0 is the name, 1 to 100 the aliases, 101
    // to 109 the fields. Record 211 is thus the first field of slot 1. The bound of 11,000 ends
    // the copy before the look records, whose texts stay empty in the result.
    for (std::size_t r = 0; r < records && r < 11000; ++r) {
        const std::size_t n = r / 110, k = r % 110;
        const Slot& from = cutFrom->slot[n];
        Slot& to = l.slot[n];
        if (k == 0) to.name = from.name;
        else if (k <= 100) to.aliases[k - 1] = from.aliases[k - 1];
        else to.fields[k - 101] = from.fields[k - 101];
    }
    return l;
}

std::optional<std::string> Model::dirDatFolder() const {
    const auto it = files.find("dir.dat");
    if (it == files.end()) return std::nullopt;
    const std::string& b = it->second.bytes;
    // An empty quoted text reads as the root, just as "@ROOT@/" does; nullopt is left for a
    // missing dir.dat or one that doesn't point below the root.
    if (b == "\"\"\r\n") return std::string();
    const std::string head = "\"" + kRoot + "/";
    // The 3 counts the closing quote, CR and LF; the size check keeps the subtraction in the next
    // line from wrapping below zero. With "D1/" after the 8 characters of the head, the 14 bytes
    // leave 14 - 8 - 3 = 3, and the slash is then dropped.
    if (b.rfind(head, 0) != 0 || b.size() < head.size() + 3) return std::nullopt;
    std::string folder = b.substr(head.size(), b.size() - head.size() - 3);
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

ReadKind Model::read(const std::string& path) const {
    const auto it = files.find(path);
    // Missing is decided before unreadable, so a path still in the unreadable set after its file
    // is gone counts as missing.
    if (it == files.end()) return ReadKind::Missing;
    if (unreadable.count(path)) return ReadKind::Unreadable;
    return it->second.list ? ReadKind::Whole : ReadKind::EndsEarly;
}

void Model::write(const std::string& path, const List& list) {
    // Replaces the whole File, so the bytes and the list always agree here and any earlier cut is
    // forgotten.
    files[path] = File{encode(list), list};
}

int Model::entryOf(const std::vector<std::string>& items, const std::string& text, int current) {
    // The same text may stand in the list twice, so the current entry wins while it still fits: in
    // Ann, Bob, Ann with current 2 the result is 2, with -1 it is 0. The range check covers an
    // index left over from a longer list.
    if (current >= 0 && current < static_cast<int>(items.size()) &&
        items[static_cast<std::size_t>(current)] == text)
        return current;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

void Model::pointBoxes() {
    // Has to follow any change to the texts or items, or Up and Down would start from a stale
    // entry.
    win.nameCurrent = entryOf(win.nameItems, win.nameText, win.nameCurrent);
    win.aliasCurrent = entryOf(win.aliasItems, win.aliasText, win.aliasCurrent);
}

namespace {
// A text over 4 KB whose end differs from its start, so that a lost stretch shows.
std::string longText(std::size_t n, char tail) {
    std::string s;
    // Leaves room for the tail, so the result has n characters: 5001 gives 5000 letters and the
    // tail.
    for (std::size_t i = 0; s.size() + 1 < n; ++i)
        s += static_cast<char>('a' + i % 26);
    s += tail;
    return s;
}
} // namespace

Model initialModel() {
    // Each list is filled in before it is written, since write encodes it as it stands then. There
    // is no dir.dat at the start and no list in the window.
    Model m;
    // D1/List.lst: Ann twice (slots 1 and 5), Bob; a comment over 4 KB.
    List a = freshList();
    // Slots and aliases are left empty in between, so that the place of an entry in the file
    // differs from its place among the entries that are filled.
    a.slot[0].name = "Ann";
    a.slot[0].aliases[0] = "annie";
    a.slot[0].aliases[2] = "an";
    a.slot[0].fields[0] = "Annie";
    a.slot[0].fields[6] = longText(5001, 'Z');
    a.slot[2].name = "Bob";
    a.slot[2].aliases[0] = "bobby";
    a.slot[2].fields[1] = "42";
    a.slot[4].name = "Ann";
    a.slot[4].fields[0] = "Second Ann";
    m.write("D1/List.lst", a);
    // D1/Friends.lst: a look of its own.
    List f = freshList();
    f.slot[0].name = "Dee";
    f.slot[0].fields[4] = "dee@example.org";
    f.slot[1].name = "Eve";
    f.slot[1].aliases[0] = "evie";
    // Widths and a caption unlike the defaults make it show whether opening this list really
    // changed the window's look.
    f.layout[2] = {"900", "2000.5", "Tall"};
    f.colors[2] = "15790320";
    m.write("D1/Friends.lst", f);
    // D2: another List.lst and Friends.lst of the same names.
    List b = freshList();
    b.slot[0].name = "Cy";
    b.slot[0].fields[0] = "Cyrus";
    m.write("D2/List.lst", b);
    List g = freshList();
    g.slot[3].name = "Fay";
    g.slot[3].aliases[1] = "fae";
    m.write("D2/Friends.lst", g);
    return m;
}

} // namespace quorlyn::model
