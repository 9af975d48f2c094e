// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps.h"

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

// A command that drops field texts typed and not saved says so (the status line names it).
void dropTyping(Model& m) {
    if (m.unsavedTyping()) m.win.status = Status::Unknown;
}

// The current list read whole, or the status line says why not and the command ends.
const List* readCurrent(Model& m) {
    const std::string path = m.windowPath();
    const ReadKind k = m.read(path);
    if (k == ReadKind::Whole) {
        m.win.seen = m.win.everSeen = true;
        return &*m.files.at(path).list;
    }
    if (k == ReadKind::Missing && m.win.newUnsaved) {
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
    w.look = defaultLook();
}

// Stores the list and refreshes what the command refreshed; the status line has no news.
void store(Model& m, const List& l) {
    m.write(m.windowPath(), l);
    m.win.seen = m.win.everSeen = true;
    m.win.newUnsaved = false;
}

} // namespace

bool pending(Pending p) {
    static const bool none = std::getenv("QUORLYN_MODEL_NO_PENDING") != nullptr;
    if (none) return false;
    switch (p) {
    case Pending::LongTextEdit: return true;
    case Pending::NewThenSave: return true;
    case Pending::OwnFolder: return true;
    case Pending::DroppedTypingTold: return true;
    case Pending::SaveAsDamaged: return true;
    }
    return false;
}

const char* pendingName(Pending p) {
    switch (p) {
    case Pending::LongTextEdit: return "an edit of a text over 4 KB drops text";
    case Pending::NewThenSave: return "New then Save after a List.lst opened elsewhere";
    case Pending::OwnFolder: return "the window follows dir.dat, not its own folder";
    case Pending::DroppedTypingTold: return "typed fields dropped without a word";
    case Pending::SaveAsDamaged: return "Save As of a list that ends early refuses";
    }
    return "?";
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
    dropTyping(m);
    const Status told = m.win.status == Status::Unknown ? Status::Unknown : Status::Nothing;
    m.files["dir.dat"] = File{dirDatFor(std::nullopt), std::nullopt};
    emptyWindow(m.win);
    m.win.listName = "List.lst";
    m.win.folder = "";
    m.win.newUnsaved = true;
    m.win.seen = false;
    m.win.status = told;
}

void doOpen(Model& m, const std::string& folder, const std::string& name) {
    const std::string path = join(folder, name);
    if (m.read(path) != ReadKind::Whole) {
        // The list shown before stays current; the Open window stays open.
        m.win.status = Status::ReadFailed;
        m.win.statusPath = path;
        return;
    }
    dropTyping(m);
    const Status told = m.win.status == Status::Unknown ? Status::Unknown : Status::Nothing;
    const List& l = *m.files.at(path).list;
    m.files["dir.dat"] = File{dirDatFor(folder), std::nullopt};
    emptyWindow(m.win);
    m.win.nameItems = namesOf(l);
    m.win.aliasItems = aliasesOf(l, "");
    m.win.look = lookOf(l);
    m.win.listName = name;
    m.win.folder = folder;
    m.win.newUnsaved = false;
    m.win.seen = m.win.everSeen = true;
    m.win.status = told;
}

void doSave(Model& m) {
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
    const bool typing = m.unsavedTyping();
    store(m, l);
    if (held) m.win.savedFields = m.win.fields;
    m.win.status = !held && typing ? Status::FieldsNotStored : Status::Nothing;
}

void doSaveAs(Model& m, const std::string& folder, const std::string& name) {
    const std::string path = m.windowPath();
    const ReadKind k = m.read(path);
    File copy;
    if (k == ReadKind::Whole) {
        copy = m.files.at(path);
    } else if (k == ReadKind::Missing && !m.win.seen) {
        List l;
        putLook(m.win.look, l);
        copy = File{encode(l), l};
    } else {
        m.win.status = Status::SaveFailed;
        m.win.statusPath = path;
        return;
    }
    const std::string target = join(folder, listFileName(name));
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
    m.win.seen = m.win.everSeen = true;
    m.win.status = Status::Nothing;
    m.pointBoxes();
}

void doClose(Model& m) {
    dropTyping(m);
    const Status told = m.win.status == Status::Unknown ? Status::Unknown : Status::Nothing;
    emptyWindow(m.win);
    m.win.listName.clear();
    m.win.newUnsaved = false;
    m.win.seen = false;
    m.win.status = told;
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
    const bool drops = replaced && fields != m.win.fields && m.unsavedTyping();
    m.win.status = Status::Nothing;
    if (drops) dropTyping(m);
    m.win.fields = fields;
    m.win.savedFields = fields;
    m.win.nameText = name;
    m.win.nameCurrent = index;
    m.win.aliasItems = aliasesOf(*l, name);
    m.win.aliasText.clear();
    m.pointBoxes();
}

void addName(Model& m) {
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
    if (!added) told = Status::ListFull;
    if (m.unsavedTyping() && told == Status::Nothing) told = Status::Unknown;
    m.win.nameItems = namesOf(l);
    m.win.nameText.clear();
    m.win.aliasItems = allAliases(l);
    m.win.aliasText.clear();
    m.win.fields = {};
    m.win.savedFields = {};
    store(m, l);
    m.win.status = told;
    m.pointBoxes();
}

void deleteName(Model& m) {
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    for (Slot& s : l.slot)
        if (s.name == m.win.nameText) s = Slot{};
    m.win.nameItems = namesOf(l);
    m.win.nameText.clear();
    m.win.aliasItems = allAliases(l);
    m.win.aliasText.clear();
    store(m, l);
    m.win.status = Status::Nothing;
    m.pointBoxes();
}

void addAlias(Model& m) {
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
    m.win.aliasItems = aliasesOf(l, m.win.nameText);
    m.win.aliasText.clear();
    store(m, l);
    m.win.status = held && !added ? Status::AliasesFull : Status::Nothing;
    m.pointBoxes();
}

void deleteAlias(Model& m) {
    const List* read = readCurrent(m);
    if (!read) return;
    List l = *read;
    for (Slot& s : l.slot) {
        if (s.name != m.win.nameText) continue;
        for (auto& a : s.aliases)
            if (a == m.win.aliasText) a.clear();
    }
    m.win.aliasItems = aliasesOf(l, m.win.nameText);
    m.win.aliasText.clear();
    store(m, l);
    m.win.status = Status::Nothing;
    m.pointBoxes();
}

} // namespace quorlyn::model
