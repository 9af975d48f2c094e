// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"

#include "ui/frmopen.h"
#include "ui/frmsaveas.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <sstream>

namespace quorlyn::model {

namespace {

const std::vector<std::string> kFolders = {"", "D1", "D2"};
const std::vector<std::string> kListPaths = {"List.lst",    "D1/List.lst",    "D2/List.lst",
                                             "Friends.lst", "D1/Friends.lst", "D2/Friends.lst"};
const std::vector<std::string> kNames = {"Ann", "Bob", "Zed", "Ann ", "ann", "Cy", "Dee"};
const std::vector<std::string> kAliases = {"annie", "an", "bee", "zz"};
const std::vector<std::string> kShortTexts = {"",   "12",   "hello, world", "Zo\xC3\xAB",
                                              "x",  "\xE2\x82\xAC" "5"};
const std::vector<int> kFieldsUsed = {1, 2, 7};

std::string folderName(const std::string& f) {
    return f.empty() ? "the start folder" : "folder " + f;
}

std::string quoted(const std::string& s) {
    if (s.size() <= 40) return "\"" + s + "\"";
    return "a text of " + std::to_string(s.size()) + " bytes (\"" + s.substr(0, 12) + "...\")";
}

// A long text that shows where it was cut: a run of letters and its length at the end.
std::string longText(std::size_t n) {
    std::string tail = "#" + std::to_string(n);
    std::string s;
    for (std::size_t i = 0; s.size() + tail.size() < n; ++i)
        s += static_cast<char>('A' + i % 26);
    return s + tail;
}

// ---- the user's commands

struct New : Action {
    void model(Model& m) const override { doNew(m); }
    void act(Sut& s) const override { s.key(Qt::Key_N, Qt::ControlModifier); }
    void show(std::ostream& os) const override { os << "Ctrl+N (File, New)"; }
};

struct Open : Action {
    std::string folder, name;
    explicit Open(const Model&)
        : folder(*rc::gen::elementOf(kFolders)),
          name(*rc::gen::element<std::string>("List.lst", "Friends.lst", "Gone.lst")) {}
    Open(std::string f, std::string n) : folder(std::move(f)), name(std::move(n)) {}
    void model(Model& m) const override { doOpen(m, folder, name); }
    void act(Sut& s) const override {
        s.key(Qt::Key_O, Qt::ControlModifier);
        auto* d = s.w().openWindow<ui::frmOpen>();
        if (!d) throw std::runtime_error("Ctrl+O showed no Open window");
        if (!QTest::qWaitForWindowExposed(d)) throw std::runtime_error("the window did not show");
        QApplication::setActiveWindow(d);
        s.walkTo(d->dirDirectory, folder);
        s.typeOver(d->txtList, name);
        QPointer<ui::frmOpen> open(d);
        s.click(d->cmdOpen);
        s.settle();
        if (open) {
            s.click(open->cmdCancel);
            s.settle();
        }
        QApplication::setActiveWindow(&s.w());
    }
    void show(std::ostream& os) const override {
        os << "Ctrl+O, in the Open window go to " << folderName(folder) << ", type \"" << name
           << "\", click Open (Cancel if it stays open)";
    }
};

// New then Save or Save As, once any list was read: the list New started is taken for one
// that went missing.
bool newThenSaveFault(const Model& m) {
    return pending(Pending::NewThenSave) && m.win.newUnsaved && m.win.everSeen &&
           m.read(m.windowPath()) == ReadKind::Missing;
}

struct Save : Action {
    void checkPreconditions(const Model& m) const override {
        RC_PRE(listCommands(m));
        RC_PRE(!newThenSaveFault(m));
    }
    void model(Model& m) const override { doSave(m); }
    void act(Sut& s) const override { s.key(Qt::Key_S, Qt::ControlModifier); }
    void show(std::ostream& os) const override { os << "Ctrl+S (File, Save)"; }
};

struct SaveAs : Action {
    std::string folder, name;
    explicit SaveAs(const Model&)
        : folder(*rc::gen::elementOf(kFolders)),
          name(*rc::gen::element<std::string>("List.lst", "Friends.lst", "Copy")) {}
    SaveAs(std::string f, std::string n) : folder(std::move(f)), name(std::move(n)) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(listCommands(m));
        RC_PRE(!newThenSaveFault(m));
        if (pending(Pending::SaveAsDamaged)) RC_PRE(m.read(m.windowPath()) != ReadKind::EndsEarly);
    }
    void model(Model& m) const override { doSaveAs(m, folder, name); }
    void act(Sut& s) const override {
        s.key(Qt::Key_A, Qt::ControlModifier);
        auto* d = s.w().openWindow<ui::frmSaveAs>();
        if (!d) throw std::runtime_error("Ctrl+A showed no Save As window");
        if (!QTest::qWaitForWindowExposed(d)) throw std::runtime_error("the window did not show");
        QApplication::setActiveWindow(d);
        s.walkTo(d->dirDirectory, folder);
        s.typeOver(d->txtList, name);
        QPointer<ui::frmSaveAs> open(d);
        s.click(d->cmdSave);
        s.settle();
        if (open) {
            s.click(open->cmdCancel);
            s.settle();
        }
        QApplication::setActiveWindow(&s.w());
    }
    void show(std::ostream& os) const override {
        os << "Ctrl+A, in the Save As window go to " << folderName(folder) << ", type \"" << name
           << "\", click Save (Cancel if it stays open)";
    }
};

struct Close : Action {
    void checkPreconditions(const Model& m) const override { RC_PRE(listCommands(m)); }
    void model(Model& m) const override { doClose(m); }
    void act(Sut& s) const override {
        if (!s.w().menuClose->isEnabled()) throw std::runtime_error("File, Close is disabled");
        s.w().menuClose->trigger();
    }
    void show(std::ostream& os) const override { os << "File, Close"; }
};

enum class Box { Name, Alias, Field };

struct Type : Action {
    Box box;
    int field = 1;
    std::string text;
    explicit Type(const Model&) {
        box = *rc::gen::element(Box::Name, Box::Name, Box::Alias, Box::Field, Box::Field);
        field = *rc::gen::elementOf(kFieldsUsed);
        const auto& pool = box == Box::Name ? kNames : box == Box::Alias ? kAliases : kShortTexts;
        text = *rc::gen::elementOf(pool);
        // Now and then a character a list cannot keep, typed last.
        text += *rc::gen::weightedElement<std::string>({{8, ""}, {1, "\""}, {1, "\xCE\xA9"}});
    }
    Type(Box b, int f, std::string t) : box(b), field(f), text(std::move(t)) {}
    void model(Model& m) const override {
        if (box == Box::Name) typeName(m, text);
        else if (box == Box::Alias) typeAlias(m, text);
        else typeField(m, field, text);
    }
    QLineEdit* target(Sut& s) const {
        if (box == Box::Name) return s.w().cmbName->lineEdit();
        if (box == Box::Alias) return s.w().cmbAlias->lineEdit();
        return s.w().txtField[static_cast<std::size_t>(field - 1)];
    }
    void act(Sut& s) const override { s.typeOver(target(s), text); }
    void show(std::ostream& os) const override {
        os << "click " << (box == Box::Name ? "the Name box" : box == Box::Alias ? "the Alias' box" : "field")
           << (box == Box::Field ? " " + std::to_string(field) : "")
           << ", Home, Shift+End, type " << quoted(text);
    }
};

struct Paste : Action {
    int field;
    std::string text;
    explicit Paste(const Model&) : field(*rc::gen::elementOf(kFieldsUsed)) {
        const int kind = *rc::gen::inRange(0, 4);
        if (kind == 0) text = longText(*rc::gen::element<std::size_t>(4097, 5001, 40003));
        else if (kind == 1) text = "two\nlines \"quoted\"";
        else if (kind == 2) text = "omega \xCE\xA9";
        else text = *rc::gen::elementOf(kShortTexts);
    }
    Paste(int f, std::string t) : field(f), text(std::move(t)) {}
    void model(Model& m) const override { pasteField(m, field, text); }
    void act(Sut& s) const override {
        s.pasteOver(s.w().txtField[static_cast<std::size_t>(field - 1)], text);
    }
    void show(std::ostream& os) const override {
        os << "click field " << field << ", Home, Shift+End, Ctrl+V of " << quoted(text);
    }
};

struct Edit : Action {
    int field;
    FieldEdit edit;
    explicit Edit(const Model&)
        : field(*rc::gen::elementOf(kFieldsUsed)),
          edit(*rc::gen::element(FieldEdit::EndBackspace, FieldEdit::EndType,
                                 FieldEdit::HomeType, FieldEdit::HomeDelete)) {}
    Edit(int f, FieldEdit e) : field(f), edit(e) {}
    void checkPreconditions(const Model& m) const override {
        if (pending(Pending::LongTextEdit))
            RC_PRE(m.win.fields[static_cast<std::size_t>(field - 1)].size() <= 4096);
    }
    void model(Model& m) const override { editField(m, field, edit); }
    void act(Sut& s) const override {
        QLineEdit* box = s.w().txtField[static_cast<std::size_t>(field - 1)];
        s.click(box);
        switch (edit) {
        case FieldEdit::EndBackspace:
            s.keyTo(box, Qt::Key_End);
            s.keyTo(box, Qt::Key_Backspace);
            break;
        case FieldEdit::EndType:
            s.keyTo(box, Qt::Key_End);
            QTest::keyClicks(box, "!");
            break;
        case FieldEdit::HomeType:
            s.keyTo(box, Qt::Key_Home);
            QTest::keyClicks(box, "^");
            break;
        case FieldEdit::HomeDelete:
            s.keyTo(box, Qt::Key_Home);
            s.keyTo(box, Qt::Key_Delete);
            break;
        }
    }
    void show(std::ostream& os) const override {
        os << "click field " << field << ", " << editName(edit);
    }
};

enum class Way { Down, Up, Mouse };

struct Choose : Action {
    Way way;
    int index = 0;
    explicit Choose(const Model& m) {
        way = *rc::gen::element(Way::Down, Way::Down, Way::Up, Way::Mouse);
        if (way == Way::Mouse) {
            RC_PRE(!m.win.nameItems.empty());
            index = *rc::gen::inRange<int>(0, static_cast<int>(m.win.nameItems.size()));
        }
    }
    Choose(Way w, int i) : way(w), index(i) {}
    void checkPreconditions(const Model& m) const override {
        if (way == Way::Mouse) RC_PRE(index < static_cast<int>(m.win.nameItems.size()));
    }
    int chosen(const Model& m) const {
        return way == Way::Mouse ? index : nameStep(m, way == Way::Down ? 1 : -1);
    }
    void model(Model& m) const override { chooseName(m, chosen(m)); }
    void act(Sut& s) const override {
        if (way == Way::Mouse) {
            s.chooseByMouse(index);
            return;
        }
        s.click(s.w().cmbName->lineEdit());
        s.keyTo(s.w().cmbName, way == Way::Down ? Qt::Key_Down : Qt::Key_Up);
    }
    void show(std::ostream& os) const override {
        if (way == Way::Mouse)
            os << "open the Name box's list, click item " << index + 1;
        else
            os << "click the Name box, " << (way == Way::Down ? "Down" : "Up");
    }
};

enum class Which { AddName, DeleteName, AddAlias, DeleteAlias };

struct Command1 : Action {
    Which which;
    bool button;
    explicit Command1(const Model&)
        : which(*rc::gen::element(Which::AddName, Which::AddName, Which::DeleteName,
                                  Which::AddAlias, Which::AddAlias, Which::DeleteAlias)),
          button(*rc::gen::arbitrary<bool>()) {}
    Command1(Which w, bool b) : which(w), button(b) {}
    void checkPreconditions(const Model& m) const override {
        const bool names = which == Which::AddName || which == Which::DeleteName;
        RC_PRE((names ? nameCommands(m) : aliasCommands(m)));
    }
    void model(Model& m) const override {
        switch (which) {
        case Which::AddName: addName(m); break;
        case Which::DeleteName: deleteName(m); break;
        case Which::AddAlias: addAlias(m); break;
        case Which::DeleteAlias: deleteAlias(m); break;
        }
    }
    void act(Sut& s) const override {
        ui::frmMain& w = s.w();
        static const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F6, Qt::Key_F7};
        QPushButton* buttons[] = {w.cmdNameAdd, w.cmdDeleteName, w.cmdAddAlias, w.cmdDeleteAlias};
        const int i = static_cast<int>(which);
        if (button)
            s.click(buttons[i]);
        else
            s.key(keys[i]);
    }
    void show(std::ostream& os) const override {
        static const char* names[] = {"Add Name", "Delete Name", "Add Alias", "Delete Alias"};
        static const char* keys[] = {"F2", "F3", "F6", "F7"};
        static const char* buttons[] = {"the Add button beside the Name box",
                                        "the Delete button beside the Name box",
                                        "the Add button beside the Alias' box",
                                        "the Delete button beside the Alias' box"};
        const int i = static_cast<int>(which);
        if (button)
            os << "click " << buttons[i];
        else
            os << keys[i] << " (Edit, " << names[i] << ")";
    }
};

// ---- the world

struct CutShort : Action {
    std::string path;
    int percent;
    explicit CutShort(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), percent(*rc::gen::inRange(0, 100)) {}
    CutShort(std::string p, int pc) : path(std::move(p)), percent(pc) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(m.files.count(path) > 0); }
    std::string cut(const std::string& bytes) const {
        // The colors record goes in any case, so that the list ends early.
        const std::size_t most = bytes.size() > 80 ? bytes.size() - 80 : 0;
        return bytes.substr(0, most * static_cast<std::size_t>(percent) / 100);
    }
    void model(Model& m) const override { m.files[path] = File{cut(m.files[path].bytes), {}}; }
    void act(Sut& s) const override {
        s.putFile(path, cut(quorlyn::testing::readBytes(s.full(path))));
    }
    void show(std::ostream& os) const override {
        os << "another program cuts " << path << " to " << percent << "% of its length";
    }
};

struct Remove : Action {
    std::string path;
    explicit Remove(const Model&) : path(*rc::gen::elementOf(kListPaths)) {}
    explicit Remove(std::string p) : path(std::move(p)) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(m.files.count(path) > 0); }
    void model(Model& m) const override { m.files.erase(path); }
    void act(Sut& s) const override { s.removeFile(path); }
    void show(std::ostream& os) const override { os << "another program deletes " << path; }
};

List generatedList() {
    List l = freshList();
    const int names = *rc::gen::inRange(0, 4);
    for (int i = 0; i < names; ++i) {
        Slot& s = l.slot[static_cast<std::size_t>(*rc::gen::inRange(0, 6))];
        s.name = *rc::gen::elementOf(kNames);
        if (*rc::gen::arbitrary<bool>()) s.aliases[0] = *rc::gen::elementOf(kAliases);
        if (*rc::gen::arbitrary<bool>())
            s.fields[static_cast<std::size_t>(*rc::gen::elementOf(kFieldsUsed) - 1)] =
                *rc::gen::elementOf(kShortTexts);
    }
    if (*rc::gen::inRange(0, 8) == 0)
        for (int i = 0; i < kSlots; ++i)
            if (l.slot[static_cast<std::size_t>(i)].name.empty())
                l.slot[static_cast<std::size_t>(i)].name = "N" + std::to_string(i);
    if (*rc::gen::arbitrary<bool>()) {
        l.layout[0] = {"700", "2500.25", "Nick"};
        l.colors[1] = "255";
    }
    return l;
}

std::string describe(const List& l) {
    std::string s;
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (!l.slot[static_cast<std::size_t>(i)].name.empty()) {
            if (++n <= 4)
                s += (n > 1 ? ", " : "") + quoted(l.slot[static_cast<std::size_t>(i)].name) +
                     " in slot " + std::to_string(i + 1);
        }
    if (n > 4) s += " and " + std::to_string(n - 4) + " more";
    return n ? "names " + s : "no names";
}

struct Replace : Action {
    std::string path;
    List list;
    explicit Replace(const Model&) : path(*rc::gen::elementOf(kListPaths)), list(generatedList()) {}
    void model(Model& m) const override { m.write(path, list); }
    void act(Sut& s) const override { s.putFile(path, encode(list)); }
    void show(std::ostream& os) const override {
        os << "another program writes " << path << " anew, with " << describe(list);
    }
};

struct Change : Action {
    std::string path;
    bool addsName;
    explicit Change(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), addsName(*rc::gen::arbitrary<bool>()) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(m.read(path) == ReadKind::Whole || m.read(path) == ReadKind::Unreadable);
        RC_PRE(m.files.at(path).list.has_value());
    }
    List changed(List l) const {
        for (Slot& s : l.slot) {
            if (addsName && s.name.empty()) {
                s = Slot{};
                s.name = "Ike";
                break;
            }
            if (!addsName && !s.name.empty()) {
                s.fields[0] = "changed elsewhere";
                s.aliases[1] = "other";
                break;
            }
        }
        return l;
    }
    void model(Model& m) const override { m.write(path, changed(*m.files.at(path).list)); }
    void act(Sut& s) const override {
        // The same change, made from what the model knows the file holds.
        (void)s;
    }
    void run(const Model& m, Sut& s) const override {
        Model next = m;
        model(next);
        s.putFile(path, next.files.at(path).bytes);
        s.check(next);
    }
    void show(std::ostream& os) const override {
        os << "another program changes " << path
           << (addsName ? ": adds the name \"Ike\" in the first free slot"
                        : ": the first name's field 1 and alias 2");
    }
};

struct Unreadable : Action {
    std::string path;
    bool on;
    explicit Unreadable(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), on(*rc::gen::weightedElement<bool>({{2, true}, {1, false}})) {}
    Unreadable(std::string p, bool o) : path(std::move(p)), on(o) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(m.files.count(path) > 0);
        RC_PRE(m.unreadable.count(path) != on);
    }
    void model(Model& m) const override {
        if (on) m.unreadable.insert(path);
        else m.unreadable.erase(path);
    }
    void act(Sut& s) const override { s.setUnreadable(path, on); }
    void show(std::ostream& os) const override {
        os << path << (on ? " can no longer be read (the system refuses)" : " can be read again");
    }
};

} // namespace

rc::Gen<Sequence> sequences(const Model& start) {
    return rc::state::gen::commands(
        start,
        rc::state::gen::execOneOfWithArgs<New, Open, Open, Save, Save, SaveAs, Close, Type, Type,
                                          Type, Type, Paste, Edit, Edit, Choose, Choose, Choose,
                                          Command1, Command1, Command1, CutShort, Remove, Replace,
                                          Change, Unreadable>());
}

namespace act {
std::shared_ptr<const Command> newList() { return std::make_shared<New>(); }
std::shared_ptr<const Command> open(std::string f, std::string n) {
    return std::make_shared<Open>(std::move(f), std::move(n));
}
std::shared_ptr<const Command> save() { return std::make_shared<Save>(); }
std::shared_ptr<const Command> saveAs(std::string f, std::string n) {
    return std::make_shared<SaveAs>(std::move(f), std::move(n));
}
std::shared_ptr<const Command> close() { return std::make_shared<Close>(); }
std::shared_ptr<const Command> typeName(std::string t) {
    return std::make_shared<Type>(Box::Name, 1, std::move(t));
}
std::shared_ptr<const Command> typeAlias(std::string t) {
    return std::make_shared<Type>(Box::Alias, 1, std::move(t));
}
std::shared_ptr<const Command> typeField(int f, std::string t) {
    return std::make_shared<Type>(Box::Field, f, std::move(t));
}
std::shared_ptr<const Command> pasteField(int f, std::string t) {
    return std::make_shared<Paste>(f, std::move(t));
}
std::shared_ptr<const Command> editField(int f, FieldEdit e) { return std::make_shared<Edit>(f, e); }
std::shared_ptr<const Command> down() { return std::make_shared<Choose>(Way::Down, 0); }
std::shared_ptr<const Command> up() { return std::make_shared<Choose>(Way::Up, 0); }
std::shared_ptr<const Command> pick(int i) { return std::make_shared<Choose>(Way::Mouse, i); }
std::shared_ptr<const Command> addName() { return std::make_shared<Command1>(Which::AddName, false); }
std::shared_ptr<const Command> deleteName() {
    return std::make_shared<Command1>(Which::DeleteName, false);
}
std::shared_ptr<const Command> addAlias() { return std::make_shared<Command1>(Which::AddAlias, false); }
std::shared_ptr<const Command> deleteAlias() {
    return std::make_shared<Command1>(Which::DeleteAlias, false);
}
std::shared_ptr<const Command> cutShort(std::string p, int pc) {
    return std::make_shared<CutShort>(std::move(p), pc);
}
std::shared_ptr<const Command> remove(std::string p) { return std::make_shared<Remove>(std::move(p)); }
std::shared_ptr<const Command> unreadable(std::string p, bool on) {
    return std::make_shared<Unreadable>(std::move(p), on);
}
} // namespace act

void showSequence(std::ostream& os, const Sequence& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        os << "  " << i + 1 << ". ";
        steps[i]->show(os);
        os << "\n";
    }
}

std::string runSequence(const Sequence& steps) {
    Model m = initialModel();
    Sut s(m);
    std::size_t i = 0;
    try {
        s.check(m);
        for (; i < steps.size(); ++i) {
            steps[i]->checkPreconditions(m);
            steps[i]->run(m, s);
            steps[i]->apply(m);
        }
    } catch (const std::exception& e) {
        std::ostringstream os;
        os << "after step " << i + 1 << ": " << e.what() << "\n";
        showSequence(os, steps);
        return os.str();
    } catch (...) {
        std::ostringstream os;
        os << "step " << i + 1 << " cannot be taken (its command is not offered)\n";
        showSequence(os, steps);
        return os.str();
    }
    return {};
}

} // namespace quorlyn::model
