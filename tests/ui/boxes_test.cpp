// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's boxes as a user meets them: where the keyboard is after a command, what
// the arrow keys, the wheel, Ctrl+A and a paste do, long texts, an enlarged window.
#include "core/listfile.h"
#include "core/workdir.h"
#include "mainwindowtest.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "ui/frmrename.h"
#include "ui/frmsaveas.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <limits>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;

class Boxes : public quorlyn::testing::MainWindowTest {
  protected:
    void SetUp() override {
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(1).setAlias(1, "annie");
        list.slot(1).setAlias(2, "nan");
        list.slot(2).name = "Bob";
        list.slot(3).name = "Cy";
        list.slot(3).setField(1, std::string(40000, 'x') + "end");
        ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        activate(&w);
    }

    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // A key pressed wherever the focus is, as the keyboard does.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, key, mods);
    }
    static void type(const QString& text) { typeText(QApplication::focusWidget(), text); }
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Whether the keyboard focus is in the box (a combo box keeps it in its line edit).
    static bool inBox(QWidget* box) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == box || f->parentWidget() == box);
    }
    // File, Open, the list's name and Enter.
    void openList() {
        activate(&w);
        press(Qt::Key_O, Qt::ControlModifier);
        auto* open = w.openWindow<frmOpen>();
        ASSERT_NE(open, nullptr);
        activate(open);
        typeText(open->txtList, "Friends.lst");
        QTest::keyClick(open->txtList, Qt::Key_Return);
        settle();
        ASSERT_EQ(w.openWindow<frmOpen>(), nullptr);
        activate(&w);
        ASSERT_EQ(w.cmbName->count(), 3);
    }
    static void pick(QComboBox* box, int index) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // Where the entry shows: a very long one makes every entry as wide, far past the list.
        const QRect r =
            view->visualRect(view->model()->index(index, 0)).intersected(view->viewport()->rect());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void click(QWidget* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // One notch of the wheel, towards the user, over the middle of the box: the line edit
    // under the mouse gets it first, and what it leaves goes on to the box.
    static void wheel(QComboBox* box) {
        for (QWidget* to : {static_cast<QWidget*>(box->lineEdit()), static_cast<QWidget*>(box)}) {
            const QPointF at = QPointF(to->rect().center());
            QWheelEvent e(at, QPointF(to->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            e.ignore();
            QApplication::sendEvent(to, &e);
            if (e.isAccepted()) return;
        }
    }
    // Empties a box as a user does: the whole text selected, then Delete.
    static void empty(QWidget* box) {
        box->setFocus();
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        press(Qt::Key_Delete);
    }
};

// After a name command the keys go to the Name box, after an alias command to the Alias' box,
// whether it came from a click on its button or from the menu; never to the list name.
TEST_F(Boxes, TheKeyboardIsInTheCommandsBoxAfterwards) {
    openList();
    w.cmbName->lineEdit()->setFocus();
    type("Dee");
    click(w.cmdNameAdd);
    EXPECT_TRUE(inBox(w.cmbName));
    type("Eve"); // goes on typing names
    press(Qt::Key_F2);
    EXPECT_EQ(stored().slot(4).name, "Dee");
    EXPECT_EQ(stored().slot(5).name, "Eve");
    EXPECT_EQ(w.txtListName->text(), "Friends.lst");

    pick(w.cmbName, 1); // Bob
    click(w.cmdDeleteName);
    EXPECT_TRUE(inBox(w.cmbName));
    EXPECT_EQ(stored().slot(2).name, "");

    pick(w.cmbName, 0); // Ann
    w.cmbAlias->lineEdit()->setFocus();
    type("a1");
    click(w.cmdAddAlias);
    EXPECT_TRUE(inBox(w.cmbAlias));
    type("a2");
    press(Qt::Key_F6);
    EXPECT_EQ(stored().slot(1).alias(3), "a1");
    EXPECT_EQ(stored().slot(1).alias(4), "a2");

    pick(w.cmbAlias, 0); // annie
    click(w.cmdDeleteAlias);
    EXPECT_TRUE(inBox(w.cmbAlias));
    EXPECT_EQ(stored().slot(1).alias(1), "");

    // From the menu, wherever the focus was.
    empty(w.cmbName);
    type("Fay");
    w.txtField[1]->setFocus();
    w.menuAddName->trigger();
    EXPECT_TRUE(inBox(w.cmbName));
    EXPECT_EQ(stored().slot(2).name, "Fay");

    // Rename by its button: back in the main window, the keys go to the renamed name's box.
    const struct {
        QComboBox* box;
        int item;
        QPushButton* button;
        const char* newText;
    } renames[] = {{w.cmbName, 0, w.cmdRenameName, "Anna"},
                   {w.cmbAlias, 0, w.cmdRenameAlias, "nana"}};
    for (const auto& r : renames) {
        SCOPED_TRACE(r.newText);
        activate(&w);
        pick(r.box, r.item);
        click(r.button);
        frmRename* rename = r.box == w.cmbName ? w.openWindow<frmRename>(RenameKind::Name)
                                               : w.openWindow<frmRename>(RenameKind::Alias);
        ASSERT_NE(rename, nullptr);
        activate(rename);
        type(r.newText);
        click(rename->cmdChange);
        settle();
        activate(&w); // the window manager's part when a window closes
        EXPECT_TRUE(inBox(r.box));
    }
    type("!");
    EXPECT_EQ(w.cmbAlias->currentText(), "nana!");
    EXPECT_EQ(stored().slot(1).name, "Anna");
    EXPECT_EQ(stored().slot(1).alias(2), "nana");
    EXPECT_EQ(w.txtListName->text(), "Friends.lst");
}

// The first Down arrow picks the first item after the box was filled, and the next item after
// a choice; Up from the first item does nothing.
TEST_F(Boxes, TheArrowKeysMoveFromTheShownItem) {
    struct Case {
        const char* after;
        std::function<void(frmMain&)> step;
        QComboBox* frmMain::*box;
        QString afterDown;
    };
    const Case cases[] = {
        {"Open", [](frmMain&) {}, &frmMain::cmbName, "Ann"},
        {"Add",
         [](frmMain& m) {
             m.cmbName->lineEdit()->setFocus();
             type("Dee");
             press(Qt::Key_F2);
         },
         &frmMain::cmbName, "Ann"},
        {"Delete",
         [](frmMain& m) {
             pick(m.cmbName, 1);
             press(Qt::Key_F3);
         },
         &frmMain::cmbName, "Ann"},
        {"choosing a name", [](frmMain& m) { pick(m.cmbName, 1); }, &frmMain::cmbName, "Cy"},
        {"choosing the name of aliases", [](frmMain& m) { pick(m.cmbName, 0); }, &frmMain::cmbAlias,
         "annie"},
        // The renamed name is the current item: Down goes on from it, not from the top.
        {"renaming the chosen name",
         [](frmMain& m) {
             pick(m.cmbName, 1);
             press(Qt::Key_F4);
             auto* rename = m.openWindow<frmRename>(RenameKind::Name);
             ASSERT_NE(rename, nullptr);
             activate(rename);
             rename->txtRename->setText(QStringLiteral("Bea"));
             click(rename->cmdChange);
             settle();
             activate(&m);
         },
         &frmMain::cmbName, "Cy"},
    };
    const std::string original = readBytes(listPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        quorlyn::testing::writeBytes(listPath(), original);
        openList();
        c.step(w);
        QComboBox* box = w.*c.box;
        box->lineEdit()->setFocus();
        press(Qt::Key_Down);
        EXPECT_EQ(box->currentText(), c.afterDown);
        if (box == w.cmbName)
            EXPECT_EQ(w.state().nameText(), c.afterDown.toStdString());
        else
            EXPECT_EQ(w.state().aliasText(), c.afterDown.toStdString());
    }
    // Up from the first item stays there.
    quorlyn::testing::writeBytes(listPath(), original);
    openList();
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    press(Qt::Key_Down);
    EXPECT_EQ(w.cmbName->currentText(), "Bob");
    // A text typed over a chosen one is no item: Down starts from the top again.
    type("by");
    press(Qt::Key_Down);
    EXPECT_EQ(w.state().nameText(), "Ann");
}

// A name of more than 4 KB is held whole in the box (its list shows it shortened); the arrow keys go on
// from it to its neighbours, and choosing it takes the whole name.
TEST_F(Boxes, TheArrowKeysMoveOnFromALongName) {
    const std::string longName = std::string(5000, 'L') + "end";
    ListData list;
    list.slot(1).name = "Ann";
    list.slot(2).name = longName;
    list.slot(2).setField(1, "long one");
    list.slot(3).name = "Cy";
    ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
    openList();
    pick(w.cmbName, 1);
    EXPECT_TRUE(w.state().nameText() == longName);
    EXPECT_TRUE(w.cmbName->currentText() == QString::fromStdString(longName));
    EXPECT_EQ(w.txtField[0]->text(), "long one");
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(w.state().nameText(), "Cy");
    press(Qt::Key_Up);
    EXPECT_TRUE(w.state().nameText() == longName);
    EXPECT_EQ(w.txtField[0]->text(), "long one");
    press(Qt::Key_Up);
    EXPECT_EQ(w.state().nameText(), "Ann");
}

// The wheel over a box that has no focus chooses nothing and leaves what was typed alone.
TEST_F(Boxes, TheWheelChoosesOnlyInTheBoxWithTheFocus) {
    openList();
    pick(w.cmbName, 0);
    w.txtField[0]->setFocus();
    type("typed");
    for (QComboBox* box : {w.cmbName, w.cmbAlias}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->currentText();
        wheel(box);
        EXPECT_EQ(box->currentText(), before);
        EXPECT_EQ(QApplication::focusWidget(), w.txtField[0]);
    }
    EXPECT_EQ(w.state().nameText(), "Ann");
    EXPECT_EQ(w.txtField[0]->text(), "typed");

    w.cmbName->lineEdit()->setFocus();
    wheel(w.cmbName);
    EXPECT_EQ(w.state().nameText(), "Bob");
}

TEST_F(Boxes, CtrlAIsSaveAsInTheNameAndAliasBoxesToo) {
    openList();
    pick(w.cmbName, 0);
    for (QComboBox* box : {w.cmbName, w.cmbAlias}) {
        SCOPED_TRACE(box->objectName().toStdString());
        activate(&w);
        box->lineEdit()->setFocus();
        type("x");
        press(Qt::Key_A, Qt::ControlModifier);
        auto* saveAs = w.openWindow<frmSaveAs>();
        ASSERT_NE(saveAs, nullptr);
        EXPECT_FALSE(box->lineEdit()->hasSelectedText());
        saveAs->close();
        settle();
    }
}

// A paste: a line break becomes one space and a double quote an apostrophe; a text with a
// character the list's code page lacks is refused, and the status line names it.
TEST_F(Boxes, APasteIsMendedOrRefusedWithAWord) {
    openList();
    pick(w.cmbName, 0);
    struct Case {
        QLineEdit* box;
        QString clipboard;
        QKeyCombination keys;
        QString shown;
        QString status;
    };
    const auto notPasted = [](const QString& character, const QString& code) {
        return tx("Not pasted: a list cannot keep \u201C%1\u201D (U+%2)").arg(character, code);
    };
    const Case cases[] = {
        {w.txtField[0], "12 Long Rd\r\nLeeds\nUK\r",
         QKeyCombination(Qt::ControlModifier, Qt::Key_V), "12 Long Rd Leeds UK ", ""},
        {w.txtField[1], "says \"hi\"", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert),
         "says 'hi'", ""},
        {w.txtField[2], "Tokyo \u65e5\u672c\n", QKeyCombination(Qt::ControlModifier, Qt::Key_V), "",
         notPasted(QStringLiteral("\u65e5"), QStringLiteral("65E5"))},
        {w.cmbAlias->lineEdit(), "ann\r\nie", QKeyCombination(Qt::ControlModifier, Qt::Key_V),
         "ann ie", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        w.state().status = {};
        w.render();
        QApplication::clipboard()->setText(c.clipboard);
        c.box->setFocus();
        press(c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(c.box->text(), c.shown);
        EXPECT_EQ(w.statusLine->text(), c.status);
    }
    press(Qt::Key_F6); // the pasted alias is added

    // Paste from the box's context menu takes the same rule.
    QApplication::clipboard()->setText("by\r\nmenu");
    w.txtField[4]->setFocus();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                a->trigger();
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, w.txtField[4]->rect().center(),
                                w.txtField[4]->mapToGlobal(w.txtField[4]->rect().center()));
    QApplication::sendEvent(w.txtField[4], &menuEvent);
    EXPECT_EQ(w.txtField[4]->text(), "by menu");
    activate(&w); // back from the menu

    w.txtField[0]->setFocus();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored().slot(1).field(1), "12 Long Rd Leeds UK ");
    EXPECT_EQ(stored().slot(1).field(2), "says 'hi'");
    EXPECT_EQ(stored().slot(1).field(3), "");
    EXPECT_EQ(stored().slot(1).field(5), "by menu");
    EXPECT_EQ(stored().slot(1).alias(3), "ann ie");

    // Typing still refuses a line break and a double quote.
    w.txtField[3]->setFocus();
    type("a\"b\nc");
    EXPECT_EQ(w.txtField[3]->text(), "abc");

    // A dialog's box takes the same rule; a refusal shows on the main window's status line.
    pick(w.cmbName, 1);
    press(Qt::Key_F4);
    auto* rename = w.openWindow<frmRename>(RenameKind::Name);
    ASSERT_NE(rename, nullptr);
    activate(rename);
    QApplication::clipboard()->setText("Bob\r\n\"B\"");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rename->txtRename->text(), "Bob 'B'");
    QApplication::clipboard()->setText("\u0101");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rename->txtRename->text(), "Bob 'B'");
    EXPECT_EQ(w.statusLine->text(), tx("Not pasted: a list cannot keep \u201C%1\u201D (U+%2)")
                                        .arg(QStringLiteral("\u0101"), QStringLiteral("0101")));
    rename->close();
    settle();
}

// No box of any window cuts a text: a 40,000 character field survives an edit and Save.
TEST_F(Boxes, TextsOfAnyLengthSurviveAnEditAndSave) {
    openList();
    pick(w.cmbName, 2); // Cy
    const std::string field = std::string(40000, 'x') + "end";
    // The box shows the text's end until it is reached, then holds it whole.
    ASSERT_TRUE(w.state().field(1).text == field);
    EXPECT_TRUE(QString::fromStdString(field).endsWith(w.txtField[0]->text()));
    w.txtField[0]->setFocus();
    EXPECT_TRUE(w.txtField[0]->text() == QString::fromStdString(field));
    press(Qt::Key_End);
    type("!");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(stored().slot(3).field(1) == field + "!"); // (too long to print)

    // A long name too, typed into the Name box and added.
    empty(w.cmbName);
    const QString longName(40000, 'n');
    w.cmbName->lineEdit()->insert(longName); // (a key per character would take long)
    press(Qt::Key_F2);
    EXPECT_TRUE(stored().slot(4).name == longName.toStdString());

    // Every box of every window that has boxes.
    pick(w.cmbName, 0);
    w.cmbAlias->lineEdit()->setFocus();
    type("annie");
    QAction* windows[] = {w.menuOpen,   w.menuSaveAs, w.menuRenameName, w.menuRenameAlias,
                          w.menuColors, w.menuFields, w.menuLayout,     w.menuSearch};
    for (QAction* a : windows) {
        activate(&w);
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        a->trigger();
    }
    int boxes = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QLineEdit* box : top->findChildren<QLineEdit*>()) {
            ++boxes;
            EXPECT_EQ(box->maxLength(), std::numeric_limits<int>::max())
                << top->objectName().toStdString() << " " << box->objectName().toStdString();
        }
    }
    EXPECT_GT(boxes, 40);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &w) top->close();
    settle();
}

// An enlarged window shows the list's background color where it has no controls.
TEST_F(Boxes, AnEnlargedWindowPaintsItsFreeAreaInTheBackgroundColor) {
    openList();
    w.state().colors.back = 0x00D0E0F0;
    w.render();
    const QSize designed = w.size();
    w.resize(designed + QSize(200, 150));
    settle();
    ASSERT_EQ(w.size(), designed + QSize(200, 150));
    const QImage shot = w.grab().toImage();
    // Right of the controls, below them, and in the corner above the status line.
    const int top = w.txtListName->mapTo(&w, QPoint(0, 0)).y();
    const int bottom = w.statusLine->mapTo(&w, QPoint(0, 0)).y() - 10;
    for (const QPoint at :
         {QPoint(w.width() - 10, top), QPoint(10, bottom), QPoint(w.width() - 10, bottom)})
        EXPECT_EQ(shot.pixelColor(at), QColor(0xF0, 0xE0, 0xD0)) << at.x() << "," << at.y();
}

} // namespace
} // namespace quorlyn::ui
