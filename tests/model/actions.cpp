// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"

#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmlayout.h"
#include "ui/frmopen.h"
#include "ui/frmrename.h"
#include "ui/frmsaveas.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <sstream>

namespace quorlyn::model {

namespace {

// Generated commands draw their values from these small pools, so separate steps often meet the
// same folder, file, name or field. A value that no pool or constructor here offers is reached
// only through the fixed steps in namespace act.
const std::vector<std::string> kFolders = {"", "D1", "D2"};
// Two file names in the three folders of kFolders. The commands that act as another program pick
// their list file from here when they are generated.
const std::vector<std::string> kListPaths = {"List.lst",    "D1/List.lst",    "D2/List.lst",
                                             "Friends.lst", "D1/Friends.lst", "D2/Friends.lst"};
// "Ann", "Ann " and "ann" differ only in a trailing space or in case, so a run can show whether
// window and model agree on which names count as equal.
const std::vector<std::string> kNames = {"Ann", "Bob", "Zed", "Ann ", "ann", "Cy", "Dee"};
const std::vector<std::string> kAliases = {"annie", "an", "bee", "zz"};
// The last literal is split before the 5 because a hex escape takes in every hex digit that
// follows; unsplit, the 5 would become part of the escape instead of a character of its own.
const std::vector<std::string> kShortTexts = {"",   "12",   "hello, world", "Zo\xC3\xAB",
                                              "x",  "\xE2\x82\xAC" "5"};
// Field numbers count from 1, as the user sees them. Code that indexes an array with one subtracts
// 1 first.
const std::vector<int> kFieldsUsed = {1, 2, 7};

std::string folderName(const std::string& f) {
    return f.empty() ? "the start folder" : "folder " + f;
}

// Keeps step listings readable: up to 40 bytes are shown whole, longer texts by their size and
// first 12 bytes. longText(4097) shows as: a text of 4097 bytes ("ABCDEFGHIJKL...").
std::string quoted(const std::string& s) {
    if (s.size() <= 40) return "\"" + s + "\"";
    return "a text of " + std::to_string(s.size()) + " bytes (\"" + s.substr(0, 12) + "...\")";
}

// A long text that shows where it was cut: a run of letters and its length at the end.
std::string longText(std::size_t n) {
    // The length goes into the tail first, so the loop can leave exactly enough room for it. For n
    // = 4097 the tail "#4097" takes 5 bytes and the loop adds 4092 letters, 4097 in all. An n
    // smaller than the tail gives the tail alone.
    std::string tail = "#" + std::to_string(n);
    std::string s;
    for (std::size_t i = 0; s.size() + tail.size() < n; ++i)
        s += static_cast<char>('A' + i % 26);
    return s + tail;
}

// ---- the user's commands

struct New : Action {
    // A command states its effect twice: model() changes the expected state, and act() does the
    // same through the real window. The two must describe the same user action, or a run reports a
    // difference that the program did not cause. show() words the step so that a person can repeat
    // it by hand.
    void model(Model& m) const override { doNew(m); }
    void act(Sut& s) const override { s.key(Qt::Key_N, Qt::ControlModifier); }
    void show(std::ostream& os) const override { os << "Ctrl+N (File, New)"; }
};

struct Open : Action {
    std::string folder, name;
    // The constructor taking a Model is the one RapidCheck uses: it draws the members with *gen,
    // which works only while a value is being generated. The other constructor takes fixed values
    // and serves the builders in namespace act. The commands below that have two constructors
    // follow the same split.
    explicit Open(const Model&)
        : folder(*rc::gen::elementOf(kFolders)),
          name(*rc::gen::element<std::string>("List.lst", "Friends.lst", "Gone.lst")) {}
    Open(std::string f, std::string n) : folder(std::move(f)), name(std::move(n)) {}
    void model(Model& m) const override { doOpen(m, folder, name); }
    void act(Sut& s) const override { s.openIn(s.w(), folder, name); }
    void show(std::ostream& os) const override {
        os << "Ctrl+O, in the Open window go to " << folderName(folder) << ", type \"" << name
           << "\", click Open (Cancel if it stays open)";
    }
};

struct Save : Action {
    void checkPreconditions(const Model& m) const override {
        // RC_PRE gives up the step when its condition is false. During generation the command is
        // then not used; in runSequence it ends the run with the "cannot be taken" message.
        RC_PRE(listCommands(m));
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
    }
    void model(Model& m) const override { doSaveAs(m, folder, name); }
    // Plays the whole dialog: open it by key, go to the folder, type the name, click Save. It must
    // end with no Save As window left, whether or not the save was accepted, because the next step
    // works on the main window again.
    void act(Sut& s) const override {
        s.key(Qt::Key_A, Qt::ControlModifier);
        auto* d = s.w().openWindow<ui::frmSaveAs>();
        // Without this check a shortcut that opened nothing would end in a null pointer; thrown as
        // an exception, it becomes a readable report with the list of steps.
        if (!d) throw std::runtime_error("Ctrl+A showed no Save As window");
        if (!QTest::qWaitForWindowExposed(d)) throw std::runtime_error("the window did not show");
        QApplication::setActiveWindow(d);
        s.walkTo(d->dirDirectory, folder);
        s.typeOver(d->txtList, name);
        // Clicking Save may destroy the dialog, so d must not be used after the click. The
        // QPointer turns null when the window is destroyed; if it still holds after settle(), the
        // window stayed open and is cancelled.
        QPointer<ui::frmSaveAs> open(d);
        s.click(d->cmdSave);
        s.settle();
        if (open) {
            s.click(open->cmdCancel);
            s.settle();
        }
        // The dialog was made the active window above, so the main window has to be made active
        // again before later steps send it keys.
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
        // Triggering a disabled QAction does nothing and reports nothing. The check turns that
        // case into an error that names the menu item, instead of a later mismatch with the model.
        if (!s.w().menuClose->isEnabled()) throw std::runtime_error("File, Close is disabled");
        s.w().menuClose->trigger();
    }
    void show(std::ostream& os) const override { os << "File, Close"; }
};

enum class Box { Name, Alias, Field };

// Types over the whole content of one of three kinds of box. The field number counts only when box
// is Field; for the other two it is carried along unused.
struct Type : Action {
    Box box;
    int field = 1;
    std::string text;
    explicit Type(const Model&) {
        // Name and Field are listed twice and Alias once, so out of five draws about two go to the
        // Name box, two to a field and one to the Alias box.
        box = *rc::gen::element(Box::Name, Box::Name, Box::Alias, Box::Field, Box::Field);
        field = *rc::gen::elementOf(kFieldsUsed);
        // The text comes from the pool that fits the box, so typed names often match names already
        // in a list. The three pools have the same type, so the reference binds to the chosen one
        // without a copy.
        const auto& pool = box == Box::Name ? kNames : box == Box::Alias ? kAliases : kShortTexts;
        text = *rc::gen::elementOf(pool);
        // Now and then a character a list cannot keep, typed last.
        text += *rc::gen::weightedElement<std::string>({{8, ""}, {1, "\""}, {1, "\xCE\xA9"}});
    }
    Type(Box b, int f, std::string t) : box(b), field(f), text(std::move(t)) {}
    // Picks the model function by the same box that target() uses to pick the widget. A new kind
    // of box needs a branch in both, because the last branch in each takes whatever is left as a
    // field.
    void model(Model& m) const override {
        if (box == Box::Name) typeName(m, text);
        else if (box == Box::Alias) typeAlias(m, text);
        else typeField(m, field, text);
    }
    QLineEdit* target(Sut& s) const {
        if (box == Box::Name) return s.w().cmbName->lineEdit();
        if (box == Box::Alias) return s.w().cmbAlias->lineEdit();
        // Fields are numbered from 1 and txtField from 0, so field 7 is txtField[6].
        return s.w().txtField[static_cast<std::size_t>(field - 1)];
    }
    void act(Sut& s) const override { s.typeOver(target(s), text); }
    void show(std::ostream& os) const override {
        os << "click " << (box == Box::Name ? "the Name box" : box == Box::Alias ? "the Alias' box" : "field")
           << (box == Box::Field ? " " + std::to_string(field) : "")
           << ", Home, Shift+End, type " << quoted(text);
    }
};

// Puts a text into a field through the clipboard instead of by keys, which brings in content that
// Type does not produce: very long texts and texts with a line break.
struct Paste : Action {
    int field;
    std::string text;
    explicit Paste(const Model&) : field(*rc::gen::elementOf(kFieldsUsed)) {
        // The upper bound of inRange is exclusive, so kind is 0 to 3: a long text, a text with a
        // line break and quotes, a text ending in a character a list cannot keep, or an ordinary
        // short text.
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

// One small edit at an end of a field's text, where Type and Paste replace all of it. From "12",
// EndBackspace leaves "1", EndType gives "12!", HomeType gives "^12" and HomeDelete leaves "2".
struct Edit : Action {
    int field;
    FieldEdit edit;
    explicit Edit(const Model&)
        : field(*rc::gen::elementOf(kFieldsUsed)),
          edit(*rc::gen::element(FieldEdit::EndBackspace, FieldEdit::EndType,
                                 FieldEdit::HomeType, FieldEdit::HomeDelete)) {}
    Edit(int f, FieldEdit e) : field(f), edit(e) {}
    void model(Model& m) const override { editField(m, field, edit); }
    void act(Sut& s) const override {
        QLineEdit* box = s.w().txtField[static_cast<std::size_t>(field - 1)];
        // The click gives the box the focus but leaves the cursor wherever it landed. Each case
        // therefore sends End or Home before its edit, so the result doesn't depend on the click
        // position.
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

// Picks an entry of the Name box's list, either one step with an arrow key or directly with the
// mouse. A mouse choice carries its own index; an arrow key's target depends on where the model
// stands, so it is worked out when the step is applied and not stored.
struct Choose : Action {
    Way way;
    int index = 0;
    explicit Choose(const Model& m) {
        way = *rc::gen::element(Way::Down, Way::Down, Way::Up, Way::Mouse);
        if (way == Way::Mouse) {
            // inRange needs a range with at least one value, so an empty list has to be ruled out
            // before the index is drawn.
            RC_PRE(!m.win.nameItems.empty());
            index = *rc::gen::inRange<int>(0, static_cast<int>(m.win.nameItems.size()));
        }
    }
    Choose(Way w, int i) : way(w), index(i) {}
    // The index was drawn for the list as it was at generation. When RapidCheck shrinks a failing
    // sequence it drops earlier steps, the list may become shorter, and an index that once fitted
    // may lie past its end; such a sequence is ruled out here.
    void checkPreconditions(const Model& m) const override {
        if (way == Way::Mouse) RC_PRE(index < static_cast<int>(m.win.nameItems.size()));
    }
    // Must be called with the model as it is before the choice, because nameStep() counts one
    // entry down or up from the current state.
    int chosen(const Model& m) const {
        return way == Way::Mouse ? index : nameStep(m, way == Way::Down ? 1 : -1);
    }
    void model(Model& m) const override { chooseName(m, chosen(m)); }
    // The index counts from 0 here and in the model, while show() prints index + 1 for the reader.
    // With the arrow keys the click goes to the box's line edit, but the key itself goes to the
    // combo box.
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

// The order of these values matters: Command1 uses them as indexes into its arrays of keys,
// buttons and texts. A value added or moved here must be added or moved in all of those arrays
// too.
enum class Which { AddName, DeleteName, AddAlias, DeleteAlias };

// The four add and delete commands, each by its function key or by its button. Both ways share one
// model function, so a run also shows whether the key and the button do the same.
struct Command1 : Action {
    Which which;
    bool button;
    explicit Command1(const Model&)
        : which(*rc::gen::element(Which::AddName, Which::AddName, Which::DeleteName,
                                  Which::AddAlias, Which::AddAlias, Which::DeleteAlias)),
          button(*rc::gen::arbitrary<bool>()) {}
    Command1(Which w, bool b) : which(w), button(b) {}
    void checkPreconditions(const Model& m) const override {
        // Name commands and alias commands are offered under different conditions, so the
        // condition to test depends on which of the two groups the command belongs to.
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
        // Both arrays follow the order of Which: DeleteName is 1 and so gives F3 and
        // cmdDeleteName.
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

// Renames the current name or alias through the Rename window, opened by key or by button.
struct Rename : Action {
    // The order of these members matters. They are initialised in the order declared, and the
    // generating constructor reads alias to choose the pool for to, so alias has to stay ahead of
    // to.
    bool alias;
    bool button;
    std::string to;
    explicit Rename(const Model&)
        : alias(*rc::gen::arbitrary<bool>()), button(*rc::gen::arbitrary<bool>()),
          to(alias ? *rc::gen::element<std::string>("an", "new", "")
                   : *rc::gen::element<std::string>("Ann", "Zed", "", "Bo b")) {}
    // Fixed steps use the key, F8 or F4; the button is reached only by generated ones.
    Rename(bool a, std::string t) : alias(a), button(false), to(std::move(t)) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE((alias ? aliasCommands(m) : nameCommands(m)));
    }
    void model(Model& m) const override {
        if (alias) renameAlias(m, to);
        else renameName(m, to);
    }
    void act(Sut& s) const override {
        ui::frmMain& w = s.w();
        if (button) s.click(alias ? w.cmdRenameAlias : w.cmdRenameName);
        else s.key(alias ? Qt::Key_F8 : Qt::Key_F4);
        // The kind passed here must match the key or button used above, so that the window looked
        // for is the one just asked for.
        auto* d = w.openWindow<ui::frmRename>(alias ? RenameKind::Alias : RenameKind::Name);
        if (!d) throw std::runtime_error("Rename showed no window");
        if (!QTest::qWaitForWindowExposed(d)) throw std::runtime_error("the window did not show");
        QApplication::setActiveWindow(d);
        s.typeOver(d->txtRename, to);
        // This window's accepting button is called cmdChange, so its name is passed along; the
        // Fields, Layout and Colors steps below rely on the default instead.
        s.okOrCancel(d, "cmdChange");
    }
    void show(std::ostream& os) const override {
        os << (button ? (alias ? "click the alias's Rename button" : "click the name's Rename button")
                      : (alias ? "F8 (Edit, Rename Alias)" : "F4 (Edit, Rename Name)"))
           << ", type " << quoted(to) << ", click Change (Cancel if it stays open)";
    }
};

// Types a file name into the List Name box of the main window. It needs no open list, only a model
// whose dirDatFolder() has a value.
struct TypeListName : Action {
    std::string text;
    explicit TypeListName(const Model&)
        : text(*rc::gen::element<std::string>("List.lst", "Friends.lst", "Copy", "Gone.lst")) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(m.dirDatFolder().has_value());
    }
    void model(Model& m) const override { typeListName(m, text); }
    void act(Sut& s) const override { s.typeOver(s.w().txtListName, text); }
    void show(std::ostream& os) const override {
        os << "click the List Name box, Home, Shift+End, type " << quoted(text);
    }
};

// Opens the Fields window from the menu, types one field's new name and accepts it, or cancels if
// the window refuses. One field changes per step, so a failing sequence points at a single value.
struct Fields : Action {
    int field;
    std::string caption;
    explicit Fields(const Model&)
        : field(*rc::gen::elementOf(kFieldsUsed)),
          caption(*rc::gen::element<std::string>("Nick", "Tall", "", "Ph, #")) {}
    Fields(int f, std::string c) : field(f), caption(std::move(c)) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(listCommands(m)); }
    void model(Model& m) const override { fieldsOk(m, field, caption); }
    void act(Sut& s) const override {
        s.w().menuFields->trigger();
        auto* d = s.w().openWindow<ui::frmFields>();
        // The null test has to come first: qWaitForWindowExposed() must be given a real window,
        // and || stops before it when d is null.
        if (!d || !QTest::qWaitForWindowExposed(d)) throw std::runtime_error("no Fields window");
        QApplication::setActiveWindow(d);
        s.typeOver(d->txtNewValues[static_cast<std::size_t>(field - 1)], caption);
        s.okOrCancel(d);
    }
    void show(std::ostream& os) const override {
        os << "Format, Fields, type " << quoted(caption) << " as the name of field " << field
           << ", click OK (Cancel if it stays open)";
    }
};

// Changes one size in the Layout window. label chooses between the field's label and its textbox,
// and the size is kept as text so that something that is no number, such as "abc", can be typed as
// well.
struct Layout : Action {
    int field;
    bool label;
    std::string size;
    explicit Layout(const Model&)
        : field(*rc::gen::elementOf(kFieldsUsed)), label(*rc::gen::arbitrary<bool>()),
          size(*rc::gen::element<std::string>("500", "1100", "100", "7001", "abc")) {}
    Layout(int f, bool l, std::string sz) : field(f), label(l), size(std::move(sz)) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(listCommands(m)); }
    void model(Model& m) const override { layoutOk(m, field, label, size); }
    void act(Sut& s) const override {
        s.w().menuLayout->trigger();
        auto* d = s.w().openWindow<ui::frmLayout>();
        if (!d || !QTest::qWaitForWindowExposed(d)) throw std::runtime_error("no Layout window");
        QApplication::setActiveWindow(d);
        const auto i = static_cast<std::size_t>(field - 1);
        // The label flag must choose the same column here as layoutOk() is told about in model();
        // i is the field number less 1, so field 2 uses entry 1 of either array.
        s.typeOver(label ? d->txtLabelSize[i] : d->txtTextboxSize[i], size);
        s.okOrCancel(d);
    }
    void show(std::ostream& os) const override {
        os << "Format, Layout, type " << quoted(size) << " as the " << (label ? "label" : "textbox")
           << " size of field " << field << ", click OK (Cancel if it stays open)";
    }
};

// Types one color number in the Colors window, as text.
struct Colors : Action {
    // 0 to 4, an index into boxes in act() and names in show(). The same number goes to
    // colorsOk(), so the order of both arrays has to stay in step with the model's.
    int box;
    std::string number;
    explicit Colors(const Model&)
        : box(*rc::gen::inRange(0, 5)),
          number(*rc::gen::element<std::string>("21", "9", "1", "0", "6", "49", "")) {}
    Colors(int b, std::string n) : box(b), number(std::move(n)) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(listCommands(m)); }
    void model(Model& m) const override { colorsOk(m, box, number); }
    void act(Sut& s) const override {
        s.w().menuColors->trigger();
        auto* d = s.w().openWindow<ui::frmColors>();
        if (!d || !QTest::qWaitForWindowExposed(d)) throw std::runtime_error("no Colors window");
        QApplication::setActiveWindow(d);
        QLineEdit* boxes[] = {d->txtLabelBackColor, d->txtLabelTextColor, d->txtBackColor,
                              d->txtTextboxBackColor, d->txtTextboxTextColor};
        s.typeOver(boxes[box], number);
        s.okOrCancel(d);
    }
    void show(std::ostream& os) const override {
        static const char* names[] = {"Label Back Color", "Label Text Color", "Background Color",
                                      "Textbox Back Color", "Textbox Text Color"};
        os << "Format, Colors, type " << quoted(number) << " into " << names[box]
           << ", click OK (Cancel if it stays open)";
    }
};

// Undo or redo from the Edit menu, with undo drawn twice as often as redo.
struct UndoRedo : Action {
    bool redoing;
    explicit UndoRedo(const Model&) : redoing(*rc::gen::weightedElement<bool>({{2, false}, {1, true}})) {}
    explicit UndoRedo(bool r) : redoing(r) {}
    void checkPreconditions(const Model& m) const override {
        // The model's own history decides whether the step may be taken. act() then demands that
        // the menu item is enabled, so a window that offers less than the model expects fails with
        // a clear message.
        RC_PRE((redoing ? !m.history.undone.empty() : !m.history.done.empty()));
    }
    void model(Model& m) const override {
        if (redoing) redo(m);
        else undo(m);
    }
    void act(Sut& s) const override {
        QAction* a = redoing ? s.w().menuRedo : s.w().menuUndo;
        if (!a->isEnabled()) throw std::runtime_error("the menu item is disabled");
        a->trigger();
    }
    void show(std::ostream& os) const override { os << (redoing ? "Edit, Redo" : "Edit, Undo"); }
};

// The window's close button, and the answer to the question about unsaved fields.
struct CloseWindow : Action {
    // 'S' is Save, 'D' is Discard, and any other value is treated as Cancel when the button is
    // chosen. The answer is part of the step even when the window closes without asking.
    char answer;
    explicit CloseWindow(const Model&) : answer(*rc::gen::element('S', 'D', 'C')) {}
    explicit CloseWindow(char a) : answer(a) {}
    void model(Model& m) const override { closeWindow(m, answer); }
    // Takes over the whole step, because closing needs more than an action followed by a
    // comparison: the question must be answered while close() is still waiting, and whether it was
    // asked and whether the window closed are compared too. m stays as it was before the step, and
    // next is the copy that moves on.
    void run(const Model& m, Sut& s) const override {
        Model next = m;
        const bool closes = closeWindow(next, answer);
        bool asked = false;
        // Queued before close(), since a modal question keeps close() from returning. The timer
        // fires in the question's own event loop and clicks the answer there. If no question comes
        // up, it finds no message box and leaves asked false. The lambda refers to the local
        // variable asked, so it has to run before this function returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = true;
            box->button(answer == 'S'   ? QMessageBox::Save
                        : answer == 'D' ? QMessageBox::Discard
                                        : QMessageBox::Cancel)
                ->click();
        });
        const bool closed = s.w().close();
        s.settle();
        QApplication::setActiveWindow(&s.w());
        // Compared with m, not next: what counts is whether fields were unsaved before the window
        // was closed. Both directions are errors, a question too many and a question missing.
        if (asked != m.fieldsNotSaved())
            throw std::runtime_error(asked ? "the window asked about unsaved fields; the model does not"
                                           : "the window did not ask about the unsaved fields");
        if (closed != closes)
            throw std::runtime_error(closed ? "the window closed; the model keeps it open"
                                            : "the window stayed open; the model closes it");
        // After a real close the program has to be started again, so that the check below and the
        // steps that follow have a window to work with.
        if (closed) s.restart();
        s.check(next);
    }
    // Empty because run() does all the work; it is here only to complete the class.
    void act(Sut&) const override {}
    void show(std::ostream& os) const override {
        os << "click the window's close button; if asked about the fields, "
           << (answer == 'S' ? "Save" : answer == 'D' ? "Discard" : "Cancel")
           << (answer != 'C' ? " (when it closes, start the program again)" : "");
    }
};

// ---- the world

struct CutShort : Action {
    std::string path;
    int percent;
    // percent is 0 to 99 when generated, as the upper bound is exclusive.
    explicit CutShort(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), percent(*rc::gen::inRange(0, 100)) {}
    CutShort(std::string p, int pc) : path(std::move(p)), percent(pc) {}
    void checkPreconditions(const Model& m) const override { RC_PRE(m.files.count(path) > 0); }
    // The list ends early at a line end: the colors record goes in any case.
    std::size_t kept(const File&) const {
        // Whole-number division, so the count is rounded down: 50 percent gives 5504 lines and 99
        // percent gives 10898. act() and show() repeat this formula, and the three must stay the
        // same.
        return 11009 * static_cast<std::size_t>(percent) / 100;
    }
    // Returns the first records lines, line ends included: "a\r\nb\r\n" cut to 1 gives "a\r\n",
    // and 0 gives an empty text. The bytes must hold at least that many line ends, because the
    // result of find() is used without a test; both callers limit the count for this reason.
    static std::string cut(const std::string& bytes, std::size_t records) {
        std::size_t at = 0;
        for (std::size_t r = 0; r < records; ++r)
            at = bytes.find("\r\n", at) + 2;
        return bytes.substr(0, at);
    }
    void model(Model& m) const override {
        File& f = m.files[path];
        File c;
        // A cut file no longer has a whole list of its own, but it remembers the one it was cut
        // from. When it is cut again that first list is passed on, so cutFrom leads back to the
        // complete list after any number of cuts.
        c.cutFrom = f.list ? f.list : f.cutFrom;
        // A second cut can only shorten. A file cut at 50 percent holds 5504 records; a later cut
        // at 80 percent asks for 8807 and leaves it at 5504, while one at 20 percent takes it down
        // to 2201.
        c.records = f.list ? kept(f) : std::min(f.records, kept(f));
        c.bytes = cut(f.bytes, c.records);
        // Assigned last, because f is a reference into the model and the lines above still read
        // its old content.
        f = c;
    }
    void act(Sut& s) const override {
        // Starts from the bytes really on disk and not from the model's copy. The line count found
        // there limits the cut, as the record count does in model().
        const std::string b = quorlyn::testing::readBytes(s.full(path));
        std::size_t lines = 0;
        for (char ch : b)
            lines += ch == '\n';
        s.putFile(path, cut(b, std::min(lines, 11009 * static_cast<std::size_t>(percent) / 100)));
    }
    void show(std::ostream& os) const override {
        os << "another program cuts " << path << " after line "
           << 11009 * static_cast<std::size_t>(percent) / 100 << " (" << percent << "%)";
    }
};

struct Remove : Action {
    std::string path;
    explicit Remove(const Model&) : path(*rc::gen::elementOf(kListPaths)) {}
    explicit Remove(std::string p) : path(std::move(p)) {}
    // There must be a file to delete.
    void checkPreconditions(const Model& m) const override { RC_PRE(m.files.count(path) > 0); }
    void model(Model& m) const override { m.files.erase(path); }
    void act(Sut& s) const override { s.removeFile(path); }
    void show(std::ostream& os) const override { os << "another program deletes " << path; }
};

// Builds a random list for Replace. It draws with *gen, so it can be called only while a value is
// being generated.
List generatedList() {
    List l = freshList();
    const int names = *rc::gen::inRange(0, 4);
    for (int i = 0; i < names; ++i) {
        // Up to three names go into the first six slots. The same slot can be drawn twice; the
        // later name then replaces the earlier one, while an alias or field set by the earlier
        // draw may remain.
        Slot& s = l.slot[static_cast<std::size_t>(*rc::gen::inRange(0, 6))];
        s.name = *rc::gen::elementOf(kNames);
        if (*rc::gen::arbitrary<bool>()) s.aliases[0] = *rc::gen::elementOf(kAliases);
        if (*rc::gen::arbitrary<bool>())
            s.fields[static_cast<std::size_t>(*rc::gen::elementOf(kFieldsUsed) - 1)] =
                *rc::gen::elementOf(kShortTexts);
    }
    // Sometimes the list is filled up: each slot still without a name gets "N" and its index, so
    // index 7 becomes "N7". This gives lists with no free slot, where adding a name has no place
    // to go.
    if (*rc::gen::inRange(0, 8) == 0)
        for (int i = 0; i < kSlots; ++i)
            if (l.slot[static_cast<std::size_t>(i)].name.empty())
                l.slot[static_cast<std::size_t>(i)].name = "N" + std::to_string(i);
    // About half the lists also differ from a fresh one in their first layout record and one
    // color, so that opening them has to change more than the names.
    if (*rc::gen::arbitrary<bool>()) {
        l.layout[0] = {"700", "2500.25", "Nick"};
        l.colors[1] = "255";
    }
    return l;
}

// Names at most the first four filled slots, counted from 1, and gives the rest as a number: six
// names end in "and 2 more". Without the limit a filled-up list would swamp the report.
std::string describe(const List& l) {
    std::string s;
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (!l.slot[static_cast<std::size_t>(i)].name.empty()) {
            // n counts all the names, not just those shown; the lines below need the full count.
            if (++n <= 4)
                s += (n > 1 ? ", " : "") + quoted(l.slot[static_cast<std::size_t>(i)].name) +
                     " in slot " + std::to_string(i + 1);
        }
    if (n > 4) s += " and " + std::to_string(n - 4) + " more";
    return n ? "names " + s : "no names";
}

// Another program writes a complete list, whether or not the file was there before.
struct Replace : Action {
    std::string path;
    // Drawn once, when the step is made. model() and act() must use this same list; drawing it
    // again in either would make file and model differ.
    List list;
    explicit Replace(const Model&) : path(*rc::gen::elementOf(kListPaths)), list(generatedList()) {}
    void model(Model& m) const override { m.write(path, list); }
    void act(Sut& s) const override { s.putFile(path, encode(list)); }
    void show(std::ostream& os) const override {
        os << "another program writes " << path << " anew, with " << describe(list);
    }
};

// Another program makes one small change to a list the model knows in full.
struct Change : Action {
    std::string path;
    bool addsName;
    explicit Change(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), addsName(*rc::gen::arbitrary<bool>()) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(m.read(path) == ReadKind::Whole || m.read(path) == ReadKind::Unreadable);
        // changed() starts from the list kept in the model, so a file that was cut short, which
        // has no whole list, cannot be used here.
        RC_PRE(m.files.at(path).list.has_value());
    }
    // Works on its own copy and returns it, so the model's list is untouched until write(). If
    // there is no slot of the kind looked for, the list comes back unchanged and the step just
    // writes it again.
    List changed(List l) const {
        for (Slot& s : l.slot) {
            if (addsName && s.name.empty()) {
                // A slot without a name may still hold aliases or fields. It is emptied first so
                // that the new name does not take them over.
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
    // Computes the new state first and then puts exactly its bytes on disk, so file and model
    // cannot drift apart. The work is here and not in act() because act() is not given the model.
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

// Makes a file unreadable, or readable again. The file keeps its content in the model; only the
// set of unreadable paths changes.
struct Unreadable : Action {
    std::string path;
    bool on;
    explicit Unreadable(const Model&)
        : path(*rc::gen::elementOf(kListPaths)), on(*rc::gen::weightedElement<bool>({{2, true}, {1, false}})) {}
    Unreadable(std::string p, bool o) : path(std::move(p)), on(o) {}
    void checkPreconditions(const Model& m) const override {
        RC_PRE(m.files.count(path) > 0);
        // count() is 0 or 1, so this asks that the step changes something: only a readable file
        // can be made unreadable, and only an unreadable one readable.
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

// A second window in the same folder opens another list and adds a name to it.
struct SecondWindow : Action {
    std::string folder, name, added;
    explicit SecondWindow(const Model&)
        : folder(*rc::gen::elementOf(kFolders)),
          name(*rc::gen::element<std::string>("List.lst", "Friends.lst")),
          added(*rc::gen::element<std::string>("Bee", "Ann")) {}
    SecondWindow(std::string f, std::string n, std::string a)
        : folder(std::move(f)), name(std::move(n)), added(std::move(a)) {}
    // The file must be a whole list with at least one slot free, so that the second window can
    // open it and has room for the name.
    void checkPreconditions(const Model& m) const override {
        const std::string path = join(folder, name);
        // Has to come before the loop, which uses the file's entry and its list without testing
        // that they are there.
        RC_PRE(m.read(path) == ReadKind::Whole);
        bool free = false;
        for (const Slot& sl : m.files.at(path).list->slot)
            free = free || sl.name.empty();
        RC_PRE(free);
    }
    void model(Model& m) const override { secondWindow(m, folder, name, added); }
    void act(Sut& s) const override {
        auto b = s.secondWindow();
        s.openIn(*b, folder, name);
        s.typeOver(b->cmbName->lineEdit(), added);
        s.click(b->cmdNameAdd);
        s.settle();
        // The second window is gone before the step ends, and settle() lets its closing finish
        // before the first window is made active again.
        b.reset();
        s.settle();
        QApplication::setActiveWindow(&s.w());
    }
    void show(std::ostream& os) const override {
        os << "in a second window started in the same folder: Ctrl+O, open " << join(folder, name)
           << ", type " << quoted(added) << " into the Name box, click Add, close that window";
    }
};

// Another program rewrites or deletes dir.dat.
struct DirDat : Action {
    int to; // 0: the start folder, 1: D1, 2: D2, 3: deleted
    explicit DirDat(const Model&) : to(*rc::gen::inRange(0, 4)) {}
    void checkPreconditions(const Model& m) const override {
        if (to == 3) RC_PRE(m.files.count("dir.dat") > 0);
    }
    void model(Model& m) const override {
        // Only the bytes are filled in: dir.dat is not a list, so its list stays empty. act()
        // writes the result of the same dirDatFor() call, which keeps the file and the model
        // equal.
        if (to == 3) m.files.erase("dir.dat");
        else m.files["dir.dat"] = File{dirDatFor(kFolders[static_cast<std::size_t>(to)]), std::nullopt};
    }
    void act(Sut& s) const override {
        if (to == 3) s.removeFile("dir.dat");
        else s.putFile("dir.dat", dirDatFor(kFolders[static_cast<std::size_t>(to)]));
    }
    void show(std::ostream& os) const override {
        if (to == 3) os << "another program deletes dir.dat";
        else os << "another program writes dir.dat naming " << folderName(kFolders[static_cast<std::size_t>(to)]);
    }
};

} // namespace

// Generates command sequences that are valid from start on. A type named more than once is drawn
// more often: Type stands 4 times among the 36 entries and New once. These are the shares before
// preconditions rule commands out, so the real mix depends on the state reached.
rc::Gen<Sequence> sequences(const Model& start) {
    return rc::state::gen::commands(
        start,
        rc::state::gen::execOneOfWithArgs<
            New, Open, Open, Save, Save, SaveAs, Close, Type, Type, Type, Type, Paste, Edit, Edit,
            Choose, Choose, Choose, Command1, Command1, Command1, Rename, TypeListName, Fields,
            Layout, Colors, UndoRedo, UndoRedo, UndoRedo, CloseWindow, CutShort, Remove, Replace,
            Change, Unreadable, SecondWindow, DirDat>());
}

namespace act {
// These builders make single steps with fixed values, for sequences written by hand and played by
// runSequence(). They use the same classes as the generated steps, so both kinds are run and shown
// alike.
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
    // The 1 only fills the field parameter, which Type ignores for the Name box; typeAlias() does
    // the same.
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
// An arrow key needs no index, so the 0 here and in up() is never used.
std::shared_ptr<const Command> down() { return std::make_shared<Choose>(Way::Down, 0); }
std::shared_ptr<const Command> up() { return std::make_shared<Choose>(Way::Up, 0); }
// i counts from 0, while the step is shown as item i + 1. An i past the end of the list fails the
// precondition when the step is reached.
std::shared_ptr<const Command> pick(int i) { return std::make_shared<Choose>(Way::Mouse, i); }
// false means by function key; this and the three builders for deleting a name and for adding and
// deleting an alias do not click the buttons.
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
std::shared_ptr<const Command> renameName(std::string to) {
    return std::make_shared<Rename>(false, std::move(to));
}
std::shared_ptr<const Command> renameAlias(std::string to) {
    return std::make_shared<Rename>(true, std::move(to));
}
std::shared_ptr<const Command> undo() { return std::make_shared<UndoRedo>(false); }
std::shared_ptr<const Command> redo() { return std::make_shared<UndoRedo>(true); }
std::shared_ptr<const Command> closeWindow(char answer) {
    return std::make_shared<CloseWindow>(answer);
}
std::shared_ptr<const Command> fields(int f, std::string c) {
    return std::make_shared<Fields>(f, std::move(c));
}
// l is true for the label's size and false for the textbox's.
std::shared_ptr<const Command> layout(int f, bool l, std::string sz) {
    return std::make_shared<Layout>(f, l, std::move(sz));
}
// b is 0 to 4, in the order of the arrays in Colors.
std::shared_ptr<const Command> colors(int b, std::string n) {
    return std::make_shared<Colors>(b, std::move(n));
}
std::shared_ptr<const Command> secondWindow(std::string f, std::string n, std::string a) {
    return std::make_shared<SecondWindow>(std::move(f), std::move(n), std::move(a));
}
std::shared_ptr<const Command> unreadable(std::string p, bool on) {
    return std::make_shared<Unreadable>(std::move(p), on);
}
} // namespace act

// Numbers the steps from 1, as the messages of runSequence() do, so a step number there can be
// looked up in this list.
void showSequence(std::ostream& os, const Sequence& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        os << "  " << i + 1 << ". ";
        steps[i]->show(os);
        os << "\n";
    }
}

// Plays a sequence against a fresh model and a fresh program and returns an empty text when all
// went well, or else a message followed by all the steps.
std::string runSequence(const Sequence& steps) {
    Model m = initialModel();
    Sut s(m);
    // Declared outside the try block so that the handlers can still tell which step was running.
    std::size_t i = 0;
    try {
        // Compares the two before any step, so that a difference in the starting state is not put
        // down to a command.
        s.check(m);
        for (; i < steps.size(); ++i) {
            // The order matters. The precondition and run() both need the model as it was before
            // the step, and CloseWindow even compares against it. Only after run() has passed does
            // apply() move m on for the next step.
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
        // A failed RC_PRE does not throw a std::exception, so it ends up here: the step was not
        // allowed in the state reached. For the third step i is 2 and the message says "step 3".
        std::ostringstream os;
        os << "step " << i + 1 << " cannot be taken (its command is not offered)\n";
        showSequence(os, steps);
        return os.str();
    }
    return {};
}

} // namespace quorlyn::model
