// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quorlyn::model {

const char* editName(FieldEdit e) {
    switch (e) {
    case FieldEdit::EndBackspace: return "End, Backspace";
    case FieldEdit::EndType: return "End, type \"!\"";
    case FieldEdit::HomeType: return "Home, type \"^\"";
    case FieldEdit::HomeDelete: return "Home, Delete";
    }
    return "?";
}

namespace {

const std::string& windowText(const Window& w, int field) {
    return w.fields[static_cast<std::size_t>(field - 1)];
}

// A command that threw away field texts typed and not saved (they are neither in the boxes
// nor saved) says so, unless it has other news.
struct Typing {
    bool was = false;
    std::array<std::string, kFields> texts{};
};
Typing typingOf(const Model& m) {
    return {m.unsavedTyping(), m.win.fields};
}
void tellDropped(Model& m, const Typing& t) {
    if (!t.was || m.win.status != Status::Nothing) return;
    if (t.texts == m.win.savedFields || t.texts == m.win.fields) return;
    m.win.status = Status::TypedFieldsDropped;
}

// The current list read whole, or the status line says why not and the command ends.
const List* readCurrent(Model& m) {
    const std::string path = m.windowPath();
    const ReadKind k = m.read(path);
    if (k == ReadKind::Whole) {
        m.win.seen = true;
        return &*m.files.at(path).list;
    }
    if (k == ReadKind::Missing && m.win.newUnsaved && !m.win.seen) {
        m.win.status = Status::NotSavedYet;
    } else {
        m.win.status = Status::ReadFailed;
        m.win.statusPath = path;
    }
    return nullptr;
}

std::vector<std::string> namesOf(const List& l) {
    std::vector<std::string> v;
    for (const Slot& s : l.slot)
        if (!s.name.empty()) v.push_back(s.name);
    return v;
}

std::vector<std::string> allAliases(const List& l) {
    std::vector<std::string> v;
    for (const Slot& s : l.slot)
        for (const auto& a : s.aliases)
            if (!a.empty()) v.push_back(a);
    return v;
}

std::vector<std::string> aliasesOf(const List& l, const std::string& name) {
    std::vector<std::string> v;
    for (const Slot& s : l.slot)
        if (s.name == name)
            for (const auto& a : s.aliases)
                if (!a.empty()) v.push_back(a);
    return v;
}

void emptyWindow(Window& w) {
    w.nameItems.clear();
    w.aliasItems.clear();
    w.nameText.clear();
    w.aliasText.clear();
    w.nameCurrent = w.aliasCurrent = -1;
    w.fields = {};
    w.savedFields = {};
    w.savedName.clear();
    w.look = defaultLook();
}

// The file as a command found it, for its step.
struct Before {
    std::optional<File> file;
    std::string name;
};
Before before(const Model& m) {
    Before b;
    const auto it = m.files.find(m.windowPath());
    if (it != m.files.end() && m.read(m.windowPath()) == ReadKind::Whole) b.file = it->second;
    b.name = m.win.nameText;
    return b;
}

// A command that wrote other bytes than the file held is a step; one that created the file
// is none. The history belongs to one list file.
void record(Model& m, StepKind kind, const Before& b) {
    const std::string path = m.windowPath();
    const File& after = m.files.at(path);
    if (!b.file || b.file->bytes == after.bytes) return;
    History& h = m.history;
    if (!h.done.empty() && h.done.back().path != path) h.clear();
    h.undone.clear();
    h.done.push_back({kind, path, *b.file, after, b.name, m.win.nameText});
    if (h.done.size() > 100) h.done.erase(h.done.begin());
}

// Stores the list, a step of the history.
void store(Model& m, const List& l, StepKind kind, const Before& b) {
    m.write(m.windowPath(), l);
    m.win.seen = true;
    m.win.newUnsaved = false; // written, the list New started is one no longer
    record(m, kind, b);
}

bool holds(const List& l, const std::string& name) {
    if (name.empty()) return false;
    for (const Slot& s : l.slot)
        if (s.name == name) return true;
    return false;
}

} // namespace

namespace {
// The open faults: while one is open, the one action or check that hits it is left out (its
// regression case too). An entry goes once its mend is on main.
struct PendingFault {
    Pending fault;
    const char* id;
    const char* reason;
    bool open;
};
// None is open now. An entry names its fault, e.g. {Pending::LongTextEdit, "long-text-edit",
// "an edit of a text over 4 KB drops text", true}, and goes once the mend is on main.
const std::vector<PendingFault> kPendingFaults = {};
const PendingFault* entryOf(Pending p) {
    for (const PendingFault& f : kPendingFaults)
        if (f.fault == p) return &f;
    return nullptr;
}
} // namespace

// QUORLYN_MODEL_PENDING overrides the table: "none", or the ids of the faults to leave out.
bool pending(Pending p) {
    const PendingFault* f = entryOf(p);
    if (!f) return false;
    const char* env = std::getenv("QUORLYN_MODEL_PENDING");
    if (!env) return f->open;
    const std::string list = std::string(",") + env + ",";
    return list.find(std::string(",") + f->id + ",") != std::string::npos;
}

const char* pendingName(Pending p) {
    const PendingFault* f = entryOf(p);
    return f ? f->reason : "";
}
const char* pendingId(Pending p) {
    const PendingFault* f = entryOf(p);
    return f ? f->id : "";
}

bool listCommands(const Model& m) {
    return !m.win.listName.empty();
}
bool nameCommands(const Model& m) {
    return listCommands(m) && !m.win.nameText.empty();
}
bool aliasCommands(const Model& m) {
    return nameCommands(m) && !m.win.aliasText.empty();
}

std::optional<std::string> pasted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c == '"' ? '\'' : c;
    }
    if (!carriable(out)) return std::nullopt;
    return out;
}

std::string typed(const std::string& text, bool& refused) {
    refused = false;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        const std::string ch = text.substr(i, n);
        if (carriable(ch)) out += ch;
        else refused = true;
        i += n;
    }
    return out;
}

void doNew(Model& m) {
    const Typing t = typingOf(m);
    m.files["dir.dat"] = File{dirDatFor(std::nullopt), std::nullopt};
    emptyWindow(m.win);
    m.history.clear();
    m.win.listName = "List.lst";
    m.win.folder = "";
    m.win.newUnsaved = true;
    m.win.seen = false;
    m.win.status = Status::Nothing;
    tellDropped(m, t);
}

void doOpen(Model& m, const std::string& folder, const std::string& name) {
    const std::string path = join(folder, name);
    if (m.read(path) != ReadKind::Whole) {
        // The list shown before stays current; the Open window stays open.
        m.win.status = Status::ReadFailed;
        m.win.statusPath = path;
        return;
    }
    const Typing t = typingOf(m);
    const List& l = *m.files.at(path).list;
    m.files["dir.dat"] = File{dirDatFor(folder), std::nullopt};
    emptyWindow(m.win);
    m.win.nameItems = namesOf(l);
    m.win.aliasItems = aliasesOf(l, "");
    m.win.look = lookOf(l);
    m.win.listName = name;
    m.win.folder = folder;
    m.win.newUnsaved = false;
    m.win.seen = true;
    m.win.status = Status::Nothing;
    tellDropped(m, t);
    m.history.clear();
}

void doSave(Model& m) {
    if (m.win.listName.empty()) {
        // No list is current (the closing question's Save): nothing to write into.
        m.win.status = Status::NoListToSave;
        return;
    }
    const Before b = before(m);
    const std::string path = m.windowPath();
    const ReadKind k = m.read(path);
    List l;
    if (k == ReadKind::Whole) {
        l = *m.files.at(path).list;
    } else if (k == ReadKind::Missing && !m.win.seen) {
        l = List{}; // a new list: Save creates it
    } else {
        // Nothing is written over a list this window did not read whole.
        m.win.status = Status::SaveFailed;
        m.win.statusPath = path;
        return;
    }
    putLook(m.win.look, l);
    bool held = false;
    if (!m.win.nameText.empty())
        for (Slot& s : l.slot)
            if (s.name == m.win.nameText) {
                s.fields = m.win.fields;
                held = true;
            }
    const bool typing = m.fieldsNotSaved();
    store(m, l, StepKind::Save, b);
    if (held) {
        m.win.savedFields = m.win.fields;
        m.win.savedName = m.win.nameText;
    }
    m.win.status = !held && typing ? Status::FieldsNotStored : Status::Done;
}

void doSaveAs(Model& m, const std::string& folder, const std::string& name) {
    const std::string path = m.windowPath();
    const ReadKind k = m.read(path);
    const std::string target = join(folder, listFileName(name));
    File copy;
    bool partial = false;
    if (k == ReadKind::Whole) {
        copy = m.files.at(path);
    } else if (k == ReadKind::Missing && !m.win.seen) {
        List l;
        putLook(m.win.look, l);
        copy = File{encode(l), l};
    } else if (k == ReadKind::EndsEarly && target != path) {
        // What could be read goes to another file, with the window's look; the damaged one
        // stays as it is.
        List l = m.files.at(path).partial();
        putLook(m.win.look, l);
        copy = File{encode(l), l};
        partial = true;
    } else {
        m.win.status = Status::SaveFailed;
        m.win.statusPath = path;
        return;
    }
    if (m.read(target) == ReadKind::Unreadable) {
        // A file the system does not let this user read is not written over.
        m.win.status = Status::SaveFailed;
        m.win.statusPath = target;
        return;
    }
    m.files[target] = copy;
    m.files["dir.dat"] = File{dirDatFor(folder), std::nullopt};
    m.win.listName = name;
    m.win.folder = folder;
    m.win.newUnsaved = false;
    m.win.seen = true;
    m.win.status = partial ? Status::SavedWhatWasRead : Status::Nothing;
    m.win.statusPath = target;
    m.history.clear();
    m.pointBoxes();
}

void doClose(Model& m) {
    const Typing t = typingOf(m);
    emptyWindow(m.win);
    m.history.clear();
    m.win.listName.clear();
    m.win.newUnsaved = false;
    m.win.seen = false;
    m.win.status = Status::Nothing;
    tellDropped(m, t);
}

namespace {
void typeInto(Model& m, std::string& box, const std::string& text) {
    bool refused = false;
    const std::string kept = typed(text, refused);
    // The first character typed replaces what was selected; one refused leaves it.
    if (!(kept.empty() && refused)) box = kept;
    if (refused) m.win.status = Status::NotTyped;
    m.pointBoxes();
}
} // namespace

void typeName(Model& m, const std::string& text) {
    typeInto(m, m.win.nameText, text);
}
void typeAlias(Model& m, const std::string& text) {
    typeInto(m, m.win.aliasText, text);
}
void typeField(Model& m, int field, const std::string& text) {
    typeInto(m, m.win.fields[static_cast<std::size_t>(field - 1)], text);
}

void pasteField(Model& m, int field, const std::string& text) {
    const auto p = pasted(text);
    if (!p) {
        m.win.status = Status::NotPasted;
        return;
    }
    m.win.fields[static_cast<std::size_t>(field - 1)] = *p;
}

void editField(Model& m, int field, FieldEdit edit) {
    std::string& t = m.win.fields[static_cast<std::size_t>(field - 1)];
    switch (edit) {
    case FieldEdit::EndBackspace:
        // The last character, of however many bytes.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
            t.pop_back();
        if (!t.empty()) t.pop_back();
        break;
    case FieldEdit::EndType: t += '!'; break;
    case FieldEdit::HomeType: t.insert(0, 1, '^'); break;
    case FieldEdit::HomeDelete:
        if (!t.empty()) {
            std::size_t n = 1;
            while (n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
                ++n;
            t.erase(0, n);
        }
        break;
    }
    (void)windowText;
}

int nameStep(const Model& m, int by) {
    const int to = Model::entryOf(m.win.nameItems, m.win.nameText, m.win.nameCurrent) + by;
    if (to < 0 || to >= static_cast<int>(m.win.nameItems.size())) return -1;
    return to;
}

void chooseName(Model& m, int index) {
    if (index < 0) return;
    const List* l = readCurrent(m);
    if (!l) return;
    const std::string name = m.win.nameItems[static_cast<std::size_t>(index)];
    bool replaced = false;
    std::array<std::string, kFields> fields = m.win.fields;
    for (const Slot& s : l->slot)
        if (s.name == name) {
            fields = s.fields;
            replaced = true;
        }
    (void)replaced;
    const Typing t = typingOf(m);
    m.win.status = Status::Nothing;
    m.win.fields = fields;
    m.win.savedFields = fields;
    m.win.savedName = name;
    m.win.nameText = name;
    m.win.nameCurrent = index;
    m.win.aliasItems = aliasesOf(*l, name);
    m.win.aliasText.clear();
    m.pointBoxes();
    tellDropped(m, t);
}

void addName(Model& m) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    Status told = Status::Nothing;
    bool added = false;
    for (Slot& s : l.slot)
        if (s.name.empty()) {
            s = Slot{};
            s.name = m.win.nameText;
            added = true;
            break;
        }
    const auto times = std::count_if(l.slot.begin(), l.slot.end(),
                                     [&](const Slot& s) { return s.name == m.win.nameText; });
    if (!added) told = Status::ListFull;
    else told = times > 1 ? Status::NowTwice : Status::Done;
    // Typing it throws away (the boxes it empties) is told before its own news.
    if (m.unsavedTyping() && added) told = Status::TypedFieldsDropped;
    m.win.nameItems = namesOf(l);
    m.win.nameText.clear();
    m.win.aliasItems = allAliases(l);
    m.win.aliasText.clear();
    m.win.fields = {};
    m.win.savedFields = {};
    m.win.savedName.clear();
    store(m, l, StepKind::AddName, b);
    m.win.status = told;
    m.pointBoxes();
}

void deleteName(Model& m) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    bool deleted = false;
    for (Slot& s : l.slot)
        if (s.name == m.win.nameText) {
            s = Slot{};
            deleted = true;
        }
    m.win.nameItems = namesOf(l);
    m.win.nameText.clear();
    m.win.aliasItems = allAliases(l);
    m.win.aliasText.clear();
    store(m, l, StepKind::DeleteName, b);
    m.win.status = deleted ? Status::Done : Status::Nothing;
    m.pointBoxes();
}

void addAlias(Model& m) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    bool held = false, added = false;
    for (Slot& s : l.slot) {
        if (s.name != m.win.nameText) continue;
        held = true;
        for (auto& a : s.aliases)
            if (a.empty()) {
                a = m.win.aliasText;
                added = true;
                break;
            }
        if (added) break;
    }
    // An alias the list's names held already is told.
    long times = 0;
    for (const Slot& s : l.slot)
        if (!s.name.empty())
            times += std::count(s.aliases.begin(), s.aliases.end(), m.win.aliasText);
    m.win.aliasItems = aliasesOf(l, m.win.nameText);
    m.win.aliasText.clear();
    store(m, l, StepKind::AddAlias, b);
    m.win.status = held && !added ? Status::AliasesFull
                   : added        ? (times > 1 ? Status::NowTwice : Status::Done)
                                  : Status::Nothing;
    m.pointBoxes();
}

void deleteAlias(Model& m) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    bool deleted = false;
    for (Slot& s : l.slot) {
        if (s.name != m.win.nameText) continue;
        for (auto& a : s.aliases)
            if (a == m.win.aliasText) {
                a.clear();
                deleted = true;
            }
    }
    m.win.aliasItems = aliasesOf(l, m.win.nameText);
    m.win.aliasText.clear();
    store(m, l, StepKind::DeleteAlias, b);
    m.win.status = deleted ? Status::Done : Status::Nothing;
    m.pointBoxes();
}

void renameName(Model& m, const std::string& to) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    for (Slot& s : l.slot)
        if (s.name == m.win.nameText) s.name = to;
    m.win.nameItems = namesOf(l);
    m.win.nameText = to;
    store(m, l, StepKind::RenameName, b);
    m.win.status = Status::Done;
    m.pointBoxes();
}

void renameAlias(Model& m, const std::string& to) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    for (Slot& s : l.slot) {
        if (s.name != m.win.nameText) continue;
        for (auto& a : s.aliases)
            if (a == m.win.aliasText) a = to;
    }
    m.win.aliasItems = aliasesOf(l, m.win.nameText);
    m.win.aliasText = to;
    store(m, l, StepKind::RenameAlias, b);
    m.win.status = Status::Done;
    m.pointBoxes();
}

void typeListName(Model& m, const std::string& text) {
    bool refused = false;
    const std::string kept = typed(text, refused);
    if (refused) m.win.status = Status::NotTyped;
    if (kept.empty() && refused) return;
    // Typed over, key by key, the box named other lists on the way, even when it ends with
    // the name it had.
    // Another list name is another list: in the folder dir.dat names now, unread, with a
    // history of its own. The list New started and renamed so is still a new one.
    m.win.listName = kept;
    m.win.folder = m.dirDatFolder().value_or("");
    m.win.seen = false;
    m.history.clear();
}

void fieldsOk(Model& m, int field, const std::string& caption) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return; // the dialog stays open
    List l = *read;
    l.layout[static_cast<std::size_t>(field - 1)].caption = caption;
    for (int i = 0; i < kFields; ++i)
        m.win.look.captions[static_cast<std::size_t>(i)] = l.layout[static_cast<std::size_t>(i)].caption;
    store(m, l, StepKind::Fields, b);
    m.win.status = Status::Done;
}

namespace {
std::optional<double> numberIn(const std::string& t) {
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    while (end && *end == ' ')
        ++end;
    if (!end || *end != '\0') return std::nullopt;
    return v;
}
std::string wholeText(const std::string& item) {
    return std::to_string(static_cast<long long>(std::floor(widthOf(item))));
}
} // namespace

void layoutOk(Model& m, int field, bool label, const std::string& size) {
    const Before b = before(m);
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    // The boxes as Load filled them, and the one typed.
    std::array<std::array<std::string, 2>, kFields> boxes;
    for (int i = 0; i < kFields; ++i)
        boxes[static_cast<std::size_t>(i)] = {wholeText(l.layout[static_cast<std::size_t>(i)].labelWidth),
                                             wholeText(l.layout[static_cast<std::size_t>(i)].textboxWidth)};
    boxes[static_cast<std::size_t>(field - 1)][label ? 0 : 1] = size;
    for (auto& row : boxes)
        for (int c = 0; c < 2; ++c) {
            const auto v = numberIn(row[static_cast<std::size_t>(c)]);
            if (!v) {
                m.win.status = Status::NotANumber;
                return;
            }
            if (*v < 250) row[static_cast<std::size_t>(c)] = "250";
            else if (*v > (c == 0 ? 1050 : 7000)) row[static_cast<std::size_t>(c)] = c == 0 ? "1050" : "7000";
        }
    for (int i = 0; i < kFields; ++i) {
        auto& r = l.layout[static_cast<std::size_t>(i)];
        r.labelWidth = "\"" + boxes[static_cast<std::size_t>(i)][0] + "\"";
        r.textboxWidth = "\"" + boxes[static_cast<std::size_t>(i)][1] + "\"";
        m.win.look.labelWidth[static_cast<std::size_t>(i)] = widthOf(r.labelWidth);
        m.win.look.textboxWidth[static_cast<std::size_t>(i)] = widthOf(r.textboxWidth);
    }
    store(m, l, StepKind::Layout, b);
    m.win.status = Status::Done;
}

namespace {
const std::array<std::int32_t, 49> kPalette = {
    static_cast<std::int32_t>(0x8000000FU), 16777215, 14737632, 12632256, 8421504, 4210752, 0,
    12632319, 8421631, 255, 192, 128, 64, 12640511, 8438015, 33023, 16576, 16512, 4210816,
    12648447, 8454143, 65535, 49344, 32896, 16448, 12648384, 8454016, 65280, 49152, 32768, 16384,
    16777152, 16777088, 16776960, 12632064, 8421376, 4210688, 16761024, 16744576, 16711680,
    12582912, 8388608, 4194304, 16761087, 16744703, 16711935, 12583104, 8388736, 4194368};
} // namespace

void colorsOk(Model& m, int box, const std::string& number) {
    const List* read = readCurrent(m);
    if (!read) return;
    Look file = lookOf(*read);
    int n = -1;
    if (!number.empty() && number.size() <= 2 && (number.size() == 1 || number[0] != '0') &&
        number.find_first_not_of("0123456789") == std::string::npos)
        n = std::stoi(number);
    if (n >= 0 && n <= 48) file.colors[static_cast<std::size_t>(box)] = kPalette[static_cast<std::size_t>(n)];
    m.win.look.colors = file.colors;
    m.win.status = Status::Nothing; // its own outcome replaces the line
}

namespace {
// What the window shows after Undo or Redo wrote LIST: the name chosen before (Undo) or
// after (Redo) the step when the list holds it, its aliases, and the fields as the step
// leaves them; the look the step changed.
enum class Boxes { FromFile, Emptied, Kept };

void showWritten(Model& m, const List& l, const std::string& name, StepKind kind, Boxes boxes) {
    m.win.nameItems = namesOf(l);
    m.win.nameText.clear();
    if (boxes != Boxes::Kept) m.win.fields = {};
    if (holds(l, name)) {
        m.win.nameText = name;
        if (boxes == Boxes::FromFile)
            for (const Slot& s : l.slot)
                if (s.name == name) m.win.fields = s.fields;
        m.win.aliasItems = aliasesOf(l, name);
    } else {
        m.win.aliasItems = allAliases(l);
    }
    m.win.aliasText.clear();
    const Look look = lookOf(l);
    // A step puts back what it changed: the captions, the widths, or (Save) the whole look.
    if (kind == StepKind::Save) m.win.look = look;
    if (kind == StepKind::Fields) m.win.look.captions = look.captions;
    if (kind == StepKind::Layout) {
        m.win.look.labelWidth = look.labelWidth;
        m.win.look.textboxWidth = look.textboxWidth;
    }
    m.win.nameCurrent = -1;
    m.pointBoxes();
}

bool restore(Model& m, const HistoryStep& step, bool undoing) {
    const File& expected = undoing ? step.after : step.before;
    const File& wanted = undoing ? step.before : step.after;
    const std::string& name = undoing ? step.nameBefore : step.nameAfter;
    const Boxes boxes = undoing || step.kind == StepKind::Save ? Boxes::FromFile
                        : step.kind == StepKind::AddName       ? Boxes::Emptied
                                                               : Boxes::Kept;
    // Typing not saved is never thrown away: it stays when the step shows the name it was
    // typed for, and a step that would replace it otherwise is not taken.
    const bool typing = m.unsavedTyping();
    const bool keep = typing && boxes == Boxes::FromFile && name == m.win.savedName &&
                      holds(*wanted.list, name);
    if (typing && boxes != Boxes::Kept && !keep) {
        m.win.status = Status::TypedFieldsFirst;
        return false;
    }
    // Another program's change is never written over.
    const auto it = m.files.find(step.path);
    if (it != m.files.end() && m.unreadable.count(step.path)) {
        m.win.status = Status::StepUnreadable;
        return false;
    }
    if (it == m.files.end() || it->second.bytes != expected.bytes) {
        m.win.status = Status::StepChangedOutside;
        return false;
    }
    m.files[step.path] = wanted;
    const auto typed = m.win.fields;
    showWritten(m, *wanted.list, name, step.kind, boxes);
    if (boxes != Boxes::Kept) {
        m.win.savedFields = m.win.fields;
        m.win.savedName = m.win.nameText;
    }
    if (keep) m.win.fields = typed;
    m.win.status = Status::Undone;
    return true;
}
} // namespace

void undo(Model& m) {
    History& h = m.history;
    if (h.done.empty()) return;
    if (!restore(m, h.done.back(), true)) return;
    h.undone.push_back(h.done.back());
    h.done.pop_back();
}

void redo(Model& m) {
    History& h = m.history;
    if (h.undone.empty()) return;
    if (!restore(m, h.undone.back(), false)) return;
    h.done.push_back(h.undone.back());
    h.undone.pop_back();
}

void secondWindow(Model& m, const std::string& folder, const std::string& name,
                  const std::string& added) {
    const std::string path = join(folder, name);
    List l = *m.files.at(path).list;
    m.files["dir.dat"] = File{dirDatFor(folder), std::nullopt};
    for (Slot& s : l.slot)
        if (s.name.empty()) {
            s = Slot{};
            s.name = added;
            break;
        }
    m.write(path, l);
}

void restart(Model& m) {
    m.win = Window{};
    m.win.look = startLook();
    m.history.clear();
}

bool closeWindow(Model& m, char answer) {
    if (m.fieldsNotSaved()) {
        if (answer == 'C') return false;
        if (answer == 'S') {
            doSave(m);
            if (m.fieldsNotSaved()) return false; // the reason is on the status line
        }
    }
    restart(m);
    return true;
}

} // namespace quorlyn::model
