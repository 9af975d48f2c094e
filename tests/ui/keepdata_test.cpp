// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window keeps, and says, when the list file is cut short, deleted or made
// unreadable behind its back, when a command finds no room, and when Undo or Redo meets typing
// not saved: driven by keys and clicks, then judged by the file's bytes and the status line.
#include "core/listfile.h"
#include "core/systemcalls.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::exists;
using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;
using quorlyn::testing::writeBytes;

// Reads of files whose name ends in `denied` fail as for a file without read permission
// (which root could read all the same).
class DeniedReads : public SystemCalls {
  public:
    std::string denied;
    int openat(int dirfd, const char* path, int flags, mode_t mode) override {
        const std::string_view p(path);
        if (!denied.empty() && (flags & O_ACCMODE) == O_RDONLY && p.ends_with(denied)) {
            errno = EACCES;
            return -1;
        }
        return SystemCalls::openat(dirfd, path, flags, mode);
    }
};

// Ann in slot 1, Name002 to Name100 after her, each with a first field of its own.
ListData fullList() {
    ListData list;
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = list.slot(n);
        const std::string number = std::to_string(n);
        slot.name = n == 1 ? "Ann" : "Name" + std::string(3 - number.size(), '0') + number;
        slot.setField(1, "first of " + slot.name);
    }
    list.slot(1).setField(3, "41");
    for (int i = 1; i <= kFieldCount; ++i) {
        list.layout(i).labelWidth = StoredValue::single(kDefaultLabelWidth);
        list.layout(i).textboxWidth = StoredValue::single(kDefaultTextboxWidths[i - 1]);
        list.layout(i).fieldName = kDefaultCaptions[i - 1];
    }
    // As Save writes the look, so that a Save of nothing typed gives the same bytes.
    list.colors = {StoredValue::whole(syscolor::ButtonFace),
                   StoredValue::whole(syscolor::ButtonText), StoredValue::whole(kWhite),
                   StoredValue::whole(kWhite), StoredValue::whole(syscolor::ButtonText)};
    return list;
}

class KeepData : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    DeniedReads sys;
    FileContext ctx{dir.str()};
    frmMain w{FileContext(dir.str(), sys)};
    std::string path = dir / "Friends.lst";

    void SetUp() override { start(fullList()); }

    // The list on disk, opened as a user does: Ctrl+O, its name, Enter.
    void start(const ListData& list) {
        ASSERT_TRUE(saveList(ctx, path, list).ok);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        activate();
        open("Friends.lst");
        ASSERT_EQ(w.openWindow<frmOpen>(), nullptr);
        activate();
        ASSERT_EQ(w.cmbName->count(), kSlotCount);
        ASSERT_EQ(w.statusLine->text(), "");
    }
    // The Open window for NAME in the folder of the test: it is left open when Open stops.
    void open(const QString& name) {
        press(w.txtListName, Qt::Key_O, Qt::ControlModifier);
        auto* open = w.openWindow<frmOpen>();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
        QApplication::setActiveWindow(open);
        retype(open->txtList, name);
        QTest::keyClick(open->txtList, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void activate() {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    static void press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(to, key, mods);
    }
    // A pick with the mouse from the box's drop-down list.
    void pick(int index) {
        w.cmbName->showPopup();
        QAbstractItemView* view = w.cmbName->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        view->scrollTo(view->model()->index(index, 0));
        const QRect r = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Replaces a box's text as a user does: select it all (Ctrl+A is Save As here), then type.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
        ASSERT_EQ(box->text(), text);
    }
    QString status() const { return w.statusLine->text(); }
    ListData stored() const { return loadList(ctx, path).data; }
};

// The file cut inside slot 37 (each slot is 110 lines).
std::string cutInSlot37(const std::string& full) {
    std::size_t pos = 0;
    for (int line = 0; line < 110 * 36 + 5; ++line)
        pos = full.find("\r\n", pos) + 2;
    return full.substr(0, pos);
}

TEST_F(KeepData, SaveWritesOnlyOverAListItReadWhole) {
    const std::string full = readBytes(path);
    struct Case {
        const char* title;
        std::function<void()> fault, mend;
        QString reason;
    };
    const Case cases[] = {
        {"cut short", [&] { writeBytes(path, cutInSlot37(full)); }, [&] { writeBytes(path, full); },
         tx("the file ends early")},
        {"deleted", [&] { std::filesystem::remove(path); }, [&] { writeBytes(path, full); },
         QString::fromLocal8Bit(std::strerror(ENOENT))},
        {"unreadable", [&] { sys.denied = "Friends.lst"; }, [&] { sys.denied.clear(); },
         QString::fromLocal8Bit(std::strerror(EACCES))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        pick(0); // Ann, read whole
        ASSERT_EQ(w.txtField[2]->text(), "41");
        retype(w.txtField[2], "42");
        ASSERT_TRUE(w.lblFieldsNotSaved->isVisible());

        c.fault();
        const bool there = exists(path);
        const std::string bytes = there ? readBytes(path) : "";
        press(w.txtField[2], Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(status(),
                  tx("Could not save %1: %2").arg(QString::fromStdString(path), c.reason));
        EXPECT_EQ(exists(path), there);
        if (there) {
            EXPECT_TRUE(readBytes(path) == bytes) << "the file changed";
        }
        EXPECT_EQ(w.txtField[2]->text(), "42");
        EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
        EXPECT_EQ(w.cmbName->count(), kSlotCount);

        // Once the list is whole again, the same Save stores the typing and nothing is lost.
        c.mend();
        press(w.txtField[2], Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(status(), tx("Saved"));
        EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
        const ListData saved = stored();
        EXPECT_EQ(saved.slot(1).field(3), "42");
        EXPECT_EQ(saved.slot(100).name, "Name100");
        writeBytes(path, full);
    }
}

TEST_F(KeepData, AChoiceThatCannotReadLeavesTheWindowAsItWas) {
    pick(3);
    ASSERT_EQ(w.cmbName->currentText(), "Name004");
    ASSERT_EQ(w.txtField[0]->text(), "first of Name004");
    const std::string bytes = readBytes(path);
    std::filesystem::rename(path, path + ".away");

    // Down, and a pick with the mouse: the status line says why, the rest stays.
    const std::function<void()> choices[] = {
        [&] { press(w.cmbName->lineEdit(), Qt::Key_Down); },
        [&] { pick(6); },
    };
    for (const auto& choose : choices) {
        w.cmbName->lineEdit()->setFocus();
        choose();
        EXPECT_EQ(status(), tx("Could not read %1: %2")
                                .arg(QString::fromStdString(path),
                                     QString::fromLocal8Bit(std::strerror(ENOENT))));
        EXPECT_EQ(w.cmbName->currentText(), "Name004");
        EXPECT_EQ(w.cmbName->currentIndex(), 3);
        EXPECT_EQ(w.state().nameText(), "Name004");
        EXPECT_EQ(w.txtField[0]->text(), "first of Name004");
        EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
    }

    // Put back: Save stores Name004's fields where they belong, and Down goes on from there.
    std::filesystem::rename(path + ".away", path);
    press(w.cmbName->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), tx("Saved"));
    EXPECT_TRUE(readBytes(path) == bytes) << "the file changed";
    press(w.cmbName->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(w.cmbName->currentText(), "Name005");
    EXPECT_EQ(w.txtField[0]->text(), "first of Name005");
}

TEST_F(KeepData, UndoAndRedoKeepTheTypingOfTheNameShown) {
    pick(0); // Ann
    w.cmbAlias->lineEdit()->setFocus();
    typeText(w.cmbAlias->lineEdit(), "annie");
    press(w.cmbAlias->lineEdit(), Qt::Key_F6);
    ASSERT_EQ(stored().slot(1).alias(1), "annie");
    retype(w.txtField[2], "42"); // Age
    ASSERT_TRUE(w.lblFieldsNotSaved->isVisible());

    // Undo and Redo of Add Alias and of Delete Name: the step is taken, the typing stays.
    const auto expectTyping = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(w.state().status.success()) << status().toStdString();
        EXPECT_EQ(w.txtField[2]->text(), "42");
        EXPECT_EQ(w.txtField[0]->text(), "first of Ann");
        EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
    };
    w.menuUndo->trigger();
    EXPECT_EQ(stored().slot(1).alias(1), "");
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    expectTyping("Undo Add Alias");
    w.menuRedo->trigger();
    EXPECT_EQ(stored().slot(1).alias(1), "annie");
    expectTyping("Redo Add Alias");

    w.cmbName->lineEdit()->setFocus();
    press(w.cmbName->lineEdit(), Qt::Key_F3);
    ASSERT_EQ(stored().slot(1).name, "");
    expectTyping("Delete Name");
    w.menuUndo->trigger();
    EXPECT_EQ(stored().slot(1).name, "Ann");
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    expectTyping("Undo Delete Name");
    w.menuRedo->trigger();
    EXPECT_EQ(stored().slot(1).name, "");
    EXPECT_EQ(w.cmbName->currentText(), "");
    expectTyping("Redo Delete Name");
    w.menuUndo->trigger();

    // Add Name empties the boxes, and what is typed there then belongs to no name: Undo and
    // Redo of it would have to replace the typing, so they are not taken until it is cleared.
    press(w.txtField[2], Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(w.lblFieldsNotSaved->isVisible());
    pick(3);
    press(w.cmbName->lineEdit(), Qt::Key_F3); // Name004 goes: a slot is free
    typeText(w.cmbName->lineEdit(), "Cy");
    press(w.cmbName->lineEdit(), Qt::Key_F2);
    ASSERT_EQ(stored().slot(4).name, "Cy");
    const std::string withCy = readBytes(path);
    const std::pair<QAction*, const char*> steps[] = {{w.menuUndo, "Undo"}, {w.menuRedo, "Redo"}};
    for (const auto& [step, title] : steps) {
        SCOPED_TRACE(title);
        retype(w.txtField[0], "typed for nobody");
        const std::string bytes = readBytes(path);
        step->trigger();
        EXPECT_EQ(status(), tx("Save or clear the typed fields first"));
        EXPECT_TRUE(readBytes(path) == bytes) << "the file changed";
        EXPECT_EQ(w.txtField[0]->text(), "typed for nobody");
        EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
        retype(w.txtField[0], "");
        step->trigger();
        EXPECT_TRUE(w.state().status.success()) << status().toStdString();
    }
    EXPECT_TRUE(readBytes(path) == withCy) << "not as after Add Name";
}

TEST_F(KeepData, SaveWithNoNameOfTheListKeepsTheTypingNotSaved) {
    const std::string bytes = readBytes(path);
    // The box empty as after Open, or holding a name typed and never added.
    for (const QString& name : {QString(), QStringLiteral("Zed")}) {
        SCOPED_TRACE(name.toStdString());
        retype(w.cmbName->lineEdit(), name);
        retype(w.txtField[1], "typed");
        ASSERT_TRUE(w.lblFieldsNotSaved->isVisible());
        press(w.txtField[1], Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(status(), tx("Fields not saved: no name of the list is chosen"));
        EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
        EXPECT_EQ(w.txtField[1]->text(), "typed");
        EXPECT_TRUE(readBytes(path) == bytes) << "the file changed";
    }
    // Nothing typed: Save says only that it saved.
    retype(w.txtField[1], "");
    press(w.txtField[1], Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), tx("Saved"));
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
}

TEST_F(KeepData, AddOnAFullListOrAFullNameSaysWhyNothingWasTaken) {
    const std::string bytes = readBytes(path);
    retype(w.cmbName->lineEdit(), "Extra");
    press(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(status(), tx("The list is full: it holds %1 names").arg(100));
    EXPECT_TRUE(readBytes(path) == bytes) << "the file changed";

    ListData list = fullList();
    for (int j = 1; j <= kAliasCount; ++j)
        list.slot(1).setAlias(j, "ann" + std::to_string(j));
    ASSERT_TRUE(saveList(ctx, path, list).ok);
    const std::string withAliases = readBytes(path);
    pick(0);
    ASSERT_EQ(w.cmbAlias->count(), kAliasCount);
    retype(w.cmbAlias->lineEdit(), "more");
    press(w.cmbAlias->lineEdit(), Qt::Key_F6);
    EXPECT_EQ(status(),
              tx("%1 has %2 aliases: no more can be added").arg(QStringLiteral("Ann")).arg(100));
    EXPECT_TRUE(readBytes(path) == withAliases) << "the file changed";

    // A command that goes through takes the line back.
    w.cmbAlias->setCurrentIndex(0);
    emit w.cmbAlias->activated(0);
    press(w.cmbAlias->lineEdit(), Qt::Key_F7);
    EXPECT_EQ(status(), tx("Alias deleted"));
}

TEST_F(KeepData, OpenOfAListWithAForeignRecordSaysWhichLine) {
    const std::string full = encodeList(fullList());
    const std::size_t colors = full.rfind("\r\n", full.size() - 3) + 2;
    std::size_t layout3 = 0; // the third layout record: line 11,003
    for (int line = 0; line < 11002; ++line)
        layout3 = full.find("\r\n", layout3) + 2;
    const std::size_t layout3End = full.find("\r\n", layout3);
    const struct {
        std::string bytes;
        const char* status;
        int line;
    } cases[] = {
        {full.substr(0, colors) + "\"abc\",0,0,0,0\r\n",
         "Could not open %1: line %2 is not a color record", 11010},
        {full.substr(0, layout3) + "854.379,\"wide\",\"Height\"" + full.substr(layout3End),
         "Could not open %1: line %2 is not a layout record", 11003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        writeBytes(dir / "f.lst", c.bytes);
        open("f.lst");
        EXPECT_NE(w.openWindow<frmOpen>(), nullptr) << "the Open window stays open";
        EXPECT_EQ(status(), tx(c.status).arg(QString::fromStdString(dir / "f.lst"),
                                             QLocale().toString(c.line)));
    }
}

TEST_F(KeepData, ACharacterAListCannotKeepIsRefusedWithAWord) {
    const struct {
        QString typed;
        const char* code;
    } cases[] = {
        {QStringLiteral("\""), "0022"},
        {QString(QChar(0x03A9)), "03A9"},
        {QString::fromUcs4(U"\U0001F600"), "1F600"},
    };
    for (QLineEdit* box : {w.txtField[0], w.cmbName->lineEdit()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + c.code);
            const QString refused = tx("Not typed: a list cannot keep \u201C%1\u201D (U+%2)")
                                        .arg(c.typed, QString::fromLatin1(c.code));
            retype(box, "ab");
            // A key, then an input method's commit, as an emoji picker sends it.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c.typed);
            QApplication::sendEvent(box, &key);
            EXPECT_EQ(box->text(), "ab");
            EXPECT_EQ(status(), refused);
            retype(box, "ab");
            QInputMethodEvent commit;
            commit.setCommitString(c.typed);
            QApplication::sendEvent(box, &commit);
            EXPECT_EQ(box->text(), "ab");
            EXPECT_EQ(status(), refused);
        }
    }
    // What a list keeps is typed as ever.
    retype(w.txtField[0], QString::fromUtf8("caf\u00E9 \u20AC"));
    EXPECT_EQ(w.txtField[0]->text(), QString::fromUtf8("caf\u00E9 \u20AC"));
}

} // namespace
} // namespace quorlyn::ui
