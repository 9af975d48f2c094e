// SPDX-License-Identifier: GPL-3.0-or-later
// Each window acts on the list it shows: the folder it opened the list from, the history of
// that list alone, Save only over what it showed whole, and Save As as the way out of a list
// it could not read whole. Driven through the windows with the keys and the mouse.
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "ui/frmsaveas.h"
#include "uitest.h"

#include <QApplication>
#include <QLocale>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>
#include <optional>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;
using quorlyn::testing::writeBytes;

// A list with the look of a new one and these names.
ListData listOf(std::initializer_list<const char*> names) {
    ListData list = newListData();
    int n = 0;
    for (const char* name : names)
        list.slot(++n).name = name;
    return list;
}

class OwnList : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir; // the process's current directory, where dir.dat is kept
    FileContext ctx{dir.str()};
    std::optional<frmMain> a, b;

    void SetUp() override { a.emplace(FileContext(dir.str())); }
    void TearDown() override {
        // Whatever a test left typed goes without a question.
        for (auto* w : {&a, &b})
            if (*w) (*w)->fieldsAsSaved();
        QApplication::closeAllWindows();
        settle();
    }

    std::string folder(const char* name) {
        const std::string f = dir / name;
        std::filesystem::create_directories(f);
        return f;
    }
    void put(const std::string& path, const ListData& list) {
        ASSERT_TRUE(saveList(ctx, path, list));
    }

    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void activate(QWidget& w) {
        if (!w.isVisible()) {
            w.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        }
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    // A key as the window with the keyboard gets it, at its focus widget.
    static void press(frmMain& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        activate(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : &w, key, mods);
        settle();
    }
    // A double click on the line of a list that shows TEXT.
    static void doubleClick(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QPoint at = list->visualItemRect(found[0]).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Ctrl+O, down the directory list from the current directory to SUB, the name typed, Open.
    // The Open window stays open when Open did not read the list.
    frmOpen* open(frmMain& w, const std::string& sub, const char* name) {
        press(w, Qt::Key_O, Qt::ControlModifier);
        frmOpen* o = w.openWindow<frmOpen>();
        EXPECT_NE(o, nullptr);
        if (!o) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(o));
        QApplication::setActiveWindow(o);
        for (const auto& part : std::filesystem::path(sub))
            doubleClick(o->dirDirectory, QString::fromStdString(part.string()));
        o->txtList->setFocus();
        o->txtList->selectAll();
        typeText(o->txtList, QString::fromUtf8(name));
        QTest::mouseClick(o->cmdOpen, Qt::LeftButton);
        settle();
        return w.openWindow<frmOpen>();
    }
    // Ctrl+A and a new name in the folder the window starts in (its list's), Save.
    void saveAs(frmMain& w, const char* name) {
        press(w, Qt::Key_A, Qt::ControlModifier);
        frmSaveAs* s = w.openWindow<frmSaveAs>();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
        QApplication::setActiveWindow(s);
        s->txtList->setFocus();
        s->txtList->selectAll();
        typeText(s->txtList, QString::fromUtf8(name));
        QTest::mouseClick(s->cmdSave, Qt::LeftButton);
        settle();
        ASSERT_EQ(w.openWindow<frmSaveAs>(), nullptr) << "Save As closed";
    }
    static void choose(frmMain& w, const char* name) {
        const int i = w.cmbName->findText(QString::fromUtf8(name));
        ASSERT_GE(i, 0) << name;
        w.cmbName->setCurrentIndex(i);
        emit w.cmbName->activated(i);
        settle();
    }
    static void typeInto(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        typeText(box, QString::fromUtf8(text));
    }
    LoadResult load(const std::string& path) const { return loadList(ctx, path); }
};

// Two windows in one folder share dir.dat; each writes the list it opened, not the one the
// other window opened last.
TEST_F(OwnList, TwoWindowsEachWriteTheListTheyShow) {
    const std::string d1 = folder("D1"), d2 = folder("D2");
    ListData first = listOf({"Ann"});
    put(d1 + "/friends.lst", first);
    put(d2 + "/friends.lst", listOf({"Zed"}));
    const std::string other = readBytes(d2 + "/friends.lst");
    b.emplace(FileContext(dir.str()));
    ASSERT_EQ(open(*a, "D1", "friends.lst"), nullptr);
    ASSERT_EQ(open(*b, "D2", "friends.lst"), nullptr);
    EXPECT_EQ(readWorkingDirectory(ctx), d2 + "/") << "dir.dat names the folder opened last";

    activate(*a);
    choose(*a, "Ann");
    typeInto(a->cmbAlias->lineEdit(), "annie");
    QTest::mouseClick(a->cmdAddAlias, Qt::LeftButton);
    settle();
    typeInto(a->txtField[0], "Nan");
    press(*a, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(a->statusLine->text(), tx("Saved"));

    const LoadResult mine = load(d1 + "/friends.lst");
    ASSERT_TRUE(mine.complete());
    EXPECT_EQ(mine.data.slot(1).alias(1), "annie");
    EXPECT_EQ(mine.data.slot(1).field(1), "Nan");
    EXPECT_TRUE(readBytes(d2 + "/friends.lst") == other) << "the other window's list untouched";

    // Save As starts in the window's own folder and moves the window, and dir.dat, there.
    saveAs(*a, "copy.lst");
    EXPECT_TRUE(load(d1 + "/copy.lst").complete());
    EXPECT_EQ(readWorkingDirectory(ctx), d1 + "/");
    activate(*b);
    choose(*b, "Zed");
    typeInto(b->cmbAlias->lineEdit(), "z");
    QTest::mouseClick(b->cmdAddAlias, Qt::LeftButton);
    settle();
    EXPECT_EQ(load(d2 + "/friends.lst").data.slot(1).alias(1), "z");
    EXPECT_EQ(load(d1 + "/friends.lst").data.slot(1).alias(1), "annie");
}

// A list the user may write, in a folder the user may not: Add Alias and Save change it
// where it stands (the same file, nothing made beside it), and say so as anywhere else.
TEST_F(OwnList, AListInAFolderTheUserMayNotWriteIsChangedInPlace) {
    const std::string d1 = folder("D1");
    put(d1 + "/friends.lst", listOf({"Ann"}));
    ASSERT_EQ(open(*a, "D1", "friends.lst"), nullptr);
    struct stat before{};
    ASSERT_EQ(::stat((d1 + "/friends.lst").c_str(), &before), 0);
    ASSERT_EQ(::chmod(d1.c_str(), 0555), 0);
    struct Writable {
        std::string folder;
        ~Writable() { ::chmod(folder.c_str(), 0755); }
    } restore{d1};

    activate(*a);
    choose(*a, "Ann");
    typeInto(a->cmbAlias->lineEdit(), "annie");
    QTest::mouseClick(a->cmdAddAlias, Qt::LeftButton);
    settle();
    EXPECT_EQ(a->statusLine->text(), tx("Alias added"));
    typeInto(a->txtField[0], "Nan");
    press(*a, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(a->statusLine->text(), tx("Saved"));

    const LoadResult mine = load(d1 + "/friends.lst");
    ASSERT_TRUE(mine.complete());
    EXPECT_EQ(mine.data.slot(1).alias(1), "annie");
    EXPECT_EQ(mine.data.slot(1).field(1), "Nan");
    struct stat after{};
    ASSERT_EQ(::stat((d1 + "/friends.lst").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written where it stands";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d1)) ++files;
    EXPECT_EQ(files, 1u) << "nothing left beside the list";
}

// An Open that stopped at a record shows the names under the captions it did not replace;
// Save does not write those over the list, and Save As keeps the list as it was read.
TEST_F(OwnList, SaveRefusesAListOpenStoppedAt) {
    const std::string lists = folder("lists");
    ListData list = listOf({"Ann", "Bob"});
    list.layout(5).labelWidth = StoredValue::ofText("wide");
    put(lists + "/List.lst", list);
    const std::string bytes = readBytes(lists + "/List.lst");
    ASSERT_NE(bytes.find("\"wide\",3012.811,\"Email\""), std::string::npos);

    frmOpen* stays = open(*a, "lists", "List.lst");
    ASSERT_NE(stays, nullptr) << "Open stopped: its window stays";
    EXPECT_EQ(a->statusLine->text(),
              tx("StatusText", "Could not open %1: line %2 is not a layout record")
                  .arg(QString::fromStdString(lists + "/List.lst"), QLocale().toString(11005)));
    EXPECT_EQ(a->cmbName->count(), 2);
    QTest::keyClick(stays->txtList, Qt::Key_Escape);
    settle();
    ASSERT_EQ(a->openWindow<frmOpen>(), nullptr);

    a->txtField[0]->setFocus();
    press(*a, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(lists + "/List.lst") == bytes) << "Save wrote over the list";
    EXPECT_EQ(a->statusLine->text(),
              tx("StatusText", "Could not save %1: line %2 is not a layout record; Save As "
                               "keeps the list under another name")
                  .arg(QString::fromStdString(lists + "/List.lst"), QLocale().toString(11005)));

    // The way out: a copy of what was read, the record as it stands.
    saveAs(*a, "Kept.lst");
    EXPECT_TRUE(readBytes(lists + "/Kept.lst") == bytes);
    EXPECT_TRUE(readBytes(lists + "/List.lst") == bytes);
}

// The history belongs to the list shown: an Open that switched lists (here one that stopped at
// a color record) leaves nothing to undo, and Ctrl+Z does not rewrite the list shown before.
TEST_F(OwnList, UndoDoesNotReachTheListShownBefore) {
    const std::string lists = folder("lists");
    put(lists + "/small.lst", listOf({"Ann"}));
    ListData bad = listOf({"Xena"});
    bad.colors.BackColor = StoredValue::ofText("yellow");
    put(lists + "/bad.lst", bad);

    ASSERT_EQ(open(*a, "lists", "small.lst"), nullptr);
    typeInto(a->cmbName->lineEdit(), "Cy");
    QTest::mouseClick(a->cmdNameAdd, Qt::LeftButton);
    settle();
    ASSERT_TRUE(a->menuUndo->isEnabled());
    const std::string small = readBytes(lists + "/small.lst");

    frmOpen* stays = open(*a, "lists", "bad.lst");
    ASSERT_NE(stays, nullptr);
    stays->close();
    settle();
    EXPECT_FALSE(a->statusLine->text().isEmpty());
    EXPECT_EQ(a->cmbName->itemText(0), QStringLiteral("Xena"));
    EXPECT_FALSE(a->menuUndo->isEnabled());
    EXPECT_FALSE(a->menuRedo->isEnabled());
    a->cmdNameAdd->setFocus();
    press(*a, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(lists + "/small.lst") == small);
    EXPECT_EQ(a->cmbName->itemText(0), QStringLiteral("Xena"));
}

// A list that ends early (cut behind the window's back) is not saved over, but Save As to
// another name writes what was read of it, and says so.
TEST_F(OwnList, SaveAsKeepsWhatWasReadOfAListThatEndsEarly) {
    const std::string lists = folder("lists");
    put(lists + "/List.lst", listOf({"Ann", "Bob", "Cy", "Dee"}));
    ASSERT_EQ(open(*a, "lists", "List.lst"), nullptr);
    // Cut in the middle of Dee's aliases: three names and a half are there.
    const std::string whole = readBytes(lists + "/List.lst");
    std::size_t at = 0;
    for (int line = 0; line < 3 * 110 + 5; ++line)
        at = whole.find("\r\n", at) + 2;
    const std::string cut = whole.substr(0, at);
    writeBytes(lists + "/List.lst", cut);

    press(*a, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(lists + "/List.lst") == cut);
    EXPECT_EQ(a->statusLine->text(),
              tx("StatusText", "Could not save %1: %2")
                  .arg(QString::fromStdString(lists + "/List.lst"),
                       tx("StatusText", "the file ends early")));

    saveAs(*a, "fresh.lst");
    EXPECT_EQ(a->statusLine->text(),
              tx("StatusText", "Saved %1 with what could be read of %2: %3 names")
                  .arg(QStringLiteral("fresh.lst"), QStringLiteral("List.lst"), QStringLiteral("4")));
    const LoadResult fresh = load(lists + "/fresh.lst");
    ASSERT_TRUE(fresh.complete());
    EXPECT_EQ(fresh.data.slot(3).name, "Cy");
    EXPECT_EQ(fresh.data.slot(4).name, "Dee");
    EXPECT_TRUE(readBytes(lists + "/List.lst") == cut) << "the damaged file untouched";
    EXPECT_EQ(a->txtListName->text(), QStringLiteral("fresh.lst"));
    EXPECT_TRUE(readWorkingDirectory(ctx) == lists + "/");
}

// Undo and Redo of Fields put back the captions alone: colors chosen and not saved stay.
TEST_F(OwnList, UndoOfFieldsKeepsColorsNotSaved) {
    const std::string lists = folder("lists");
    put(lists + "/List.lst", listOf({"Ann"}));
    ASSERT_EQ(open(*a, "lists", "List.lst"), nullptr);
    const std::string original = readBytes(lists + "/List.lst");

    a->menuColors->trigger();
    auto* colors = a->openWindow<frmColors>();
    ASSERT_NE(colors, nullptr);
    typeInto(colors->txtBackColor, "21");
    QTest::mouseClick(colors->cmdOK, Qt::LeftButton);
    settle();
    const WindowColors yellow = a->state().colors;
    ASSERT_NE(yellow.back, kWhite);
    const QColor shown = a->centralWidget()->palette().color(QPalette::Window);

    a->menuFields->trigger();
    auto* fields = a->openWindow<frmFields>();
    ASSERT_NE(fields, nullptr);
    typeInto(fields->txtNewValues[0], "Handle");
    QTest::mouseClick(fields->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(a->lblField[0]->text(), QStringLiteral("Handle"));

    a->cmdNameAdd->setFocus();
    press(*a, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(lists + "/List.lst") == original);
    EXPECT_EQ(a->lblField[0]->text(), QString::fromUtf8(kDefaultCaptions[0]));
    EXPECT_EQ(a->state().colors, yellow);
    EXPECT_EQ(a->centralWidget()->palette().color(QPalette::Window), shown);

    press(*a, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(a->lblField[0]->text(), QStringLiteral("Handle"));
    EXPECT_EQ(a->state().colors, yellow);
}

// New starts a new list in the current directory, and Save creates it there, whatever list of
// the same name the window showed before.
TEST_F(OwnList, NewThenSaveAfterAListOfTheSameNameElsewhere) {
    const std::string sub = folder("D");
    put(sub + "/List.lst", listOf({"Ann"}));
    const std::string there = readBytes(sub + "/List.lst");
    ASSERT_EQ(open(*a, "D", "List.lst"), nullptr);

    press(*a, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(a->txtListName->text(), QStringLiteral("List.lst"));
    typeInto(a->cmbName->lineEdit(), "Bob");
    QTest::mouseClick(a->cmdNameAdd, Qt::LeftButton);
    settle();
    press(*a, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(a->statusLine->text(), tx("Saved"));
    ASSERT_TRUE(load(dir / "List.lst").complete());
    typeInto(a->cmbName->lineEdit(), "Bob");
    QTest::mouseClick(a->cmdNameAdd, Qt::LeftButton);
    settle();
    EXPECT_EQ(load(dir / "List.lst").data.slot(1).name, "Bob");
    EXPECT_TRUE(readBytes(sub + "/List.lst") == there);
}

// Save As writes dir.dat, so a dir.dat deleted meanwhile is no reason to refuse it.
TEST_F(OwnList, SaveAsAfterDirDatWasDeleted) {
    const std::string lists = folder("lists");
    put(lists + "/List.lst", listOf({"Ann"}));
    ASSERT_EQ(open(*a, "lists", "List.lst"), nullptr);
    std::filesystem::remove(dir / "dir.dat");

    saveAs(*a, "Other.lst");
    EXPECT_TRUE(a->statusLine->text().isEmpty()) << a->statusLine->text().toStdString();
    EXPECT_EQ(load(lists + "/Other.lst").data.slot(1).name, "Ann");
    EXPECT_TRUE(readWorkingDirectory(ctx) == lists + "/");
}

} // namespace
} // namespace quorlyn::ui
