// SPDX-License-Identifier: GPL-3.0-or-later
// A long text in any box is edited whole: every key, the clipboard, the context menu and a drop
// do to a 40,000 character text what they do to the same text in a plain box, wherever the
// caret is, and what is stored is the whole result.
#include "core/listfile.h"
#include "core/workdir.h"
#include "mainwindowtest.h"
#include "support/tempdir.h"
#include "ui/accessibility.h"
#include "ui/deferredtext.h"
#include "ui/frmfields.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "ui/frmrename.h"
#include "uitest.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::typeText;

// Words of seven characters, numbered, so that a piece out of place shows.
QString longText() {
    QString t;
    for (int i = 0; t.size() < 40000; ++i)
        t += QStringLiteral("w%1 ").arg(i, 5, 10, QLatin1Char('0'));
    return t + QStringLiteral("end");
}

void settle() {
    QApplication::processEvents();
}

// Picks the context menu's item of this caption (the toolkit's own words) once the menu shows.
void contextMenuItem(QWidget* box, const char* caption) {
    QTimer::singleShot(0, [caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString wanted = QCoreApplication::translate("QLineEdit", caption);
        for (QAction* a : menu->actions())
            if (a->text().startsWith(wanted) && a->isEnabled()) a->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
}

// Text dropped where the caret is.
void dropAtCaret(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// One edit: KEYS goes where the keyboard is (a combo box hands keys to its line edit), EDIT is
// the box itself.
struct Edit {
    const char* what;
    std::function<void(QWidget* keys, QLineEdit* edit)> run;
};

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, k, m);
}

const Edit kEdits[] = {
    {"typing", [](QWidget* k, QLineEdit*) { typeText(k, QStringLiteral("k")); }},
    {"Backspace", [](QWidget* k, QLineEdit*) { key(k, Qt::Key_Backspace); }},
    {"Delete", [](QWidget* k, QLineEdit*) { key(k, Qt::Key_Delete); }},
    {"Ctrl+Backspace", [](QWidget* k, QLineEdit*) { key(k, Qt::Key_Backspace, Qt::ControlModifier); }},
    {"Ctrl+Delete", [](QWidget* k, QLineEdit*) { key(k, Qt::Key_Delete, Qt::ControlModifier); }},
    {"Home, typing",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_Home);
         typeText(k, QStringLiteral("^"));
     }},
    {"End, typing",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_End);
         typeText(k, QStringLiteral("$"));
     }},
    {"Ctrl+Left, Ctrl+Right, typing",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_Left, Qt::ControlModifier);
         typeText(k, QStringLiteral("<"));
         key(k, Qt::Key_Right, Qt::ControlModifier);
         key(k, Qt::Key_Right, Qt::ControlModifier);
         typeText(k, QStringLiteral(">"));
     }},
    {"Shift+arrows, typing over the selection",
     [](QWidget* k, QLineEdit*) {
         for (int i = 0; i < 3; ++i)
             key(k, Qt::Key_Left, Qt::ShiftModifier);
         key(k, Qt::Key_Right, Qt::ShiftModifier);
         typeText(k, QStringLiteral("s"));
     }},
    {"Shift+Home, Ctrl+C, End, Ctrl+V",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_Home, Qt::ShiftModifier);
         key(k, Qt::Key_C, Qt::ControlModifier);
         key(k, Qt::Key_End);
         key(k, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+End, Ctrl+X, Home, Ctrl+V",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_End, Qt::ShiftModifier);
         key(k, Qt::Key_X, Qt::ControlModifier);
         key(k, Qt::Key_Home);
         key(k, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Ctrl+Shift+Right, Ctrl+X",
     [](QWidget* k, QLineEdit*) {
         key(k, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
         key(k, Qt::Key_X, Qt::ControlModifier);
     }},
    {"Shift+Home, the context menu's Cut",
     [](QWidget* k, QLineEdit* e) {
         key(k, Qt::Key_Home, Qt::ShiftModifier);
         contextMenuItem(e, "Cu&t");
     }},
    {"the context menu's Paste",
     [](QWidget*, QLineEdit* e) {
         QApplication::clipboard()->setText(QStringLiteral("pasted"));
         contextMenuItem(e, "&Paste");
     }},
    {"a drop", [](QWidget*, QLineEdit* e) { dropAtCaret(e, QStringLiteral("dropped")); }},
};

// Whether the box holds TEXT: whole, or its end until the box is reached.
bool holds(QLineEdit* edit, const QString& text) {
    for (QObject* child : edit->children())
        if (auto* keeper = dynamic_cast<DeferredText*>(child))
            return keeper->holds(text.toStdString());
    return edit->text() == text;
}

// What a box holds, the caret and the selection, as one value to compare.
struct Seen {
    QString text;
    int caret;
    QString selected;
    QString clipboard;
    bool operator==(const Seen&) const = default;
};

Seen seen(const QLineEdit* e) {
    return {e->text(), e->cursorPosition(), e->selectedText(),
            QApplication::clipboard()->text()};
}

// Where the caret starts: the start, the middle, where the box's right edge is when it shows
// the text from its start (found by a click there), the end.
enum class At { Start, Middle, VisibleEdge, End };

class LongTexts : public quorlyn::testing::MainWindowTest {
  protected:
    void SetUp() override {
        original = newListData();
        original.slot(1).name = "Ann";
        original.slot(1).setAlias(1, "annie");
        ASSERT_TRUE(saveList(ctx, listPath(), original).ok);
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        activate(&w);
        w.menuOpen->trigger();
        // Open the list as Open leaves it, by its name typed into the Open window.
        activate(w.openWindow<frmOpen>());
        typeText(w.openWindow<frmOpen>()->txtList, QStringLiteral("Friends.lst"));
        QTest::keyClick(w.openWindow<frmOpen>()->txtList, Qt::Key_Return);
        settle();
        ASSERT_EQ(w.state().nameItems().size(), 1u);
        w.onNameChosen(0);
        settle();
        activate(&w);
    }
    ListData original;

    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }

    // Runs every edit at every place in the box against a plain box with the same text, then
    // whatever SAVE does to store the box's text; STORED is what the list then holds.
    void everyEdit(const char* box, QLineEdit* edit, QWidget* keys,
                   const std::function<void(const QString&)>& put,
                   const std::function<std::string()>& state) {
        const QString text = longText();
        QLineEdit plain;
        plain.setMaxLength(std::numeric_limits<int>::max());
        plain.resize(edit->size());
        for (const At at : {At::Start, At::Middle, At::VisibleEdge, At::End}) {
            for (const Edit& e : kEdits) {
                SCOPED_TRACE(std::string(box) + ", " + e.what + ", caret at " +
                             std::to_string(static_cast<int>(at)));
                put(text);
                keys->setFocus();
                settle();
                ASSERT_TRUE(holds(edit, text)) << "the box does not hold the whole text";
                int caret = 0;
                switch (at) {
                case At::Start:
                    key(keys, Qt::Key_Home);
                    break;
                case At::Middle:
                    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
                    edit->setCursorPosition(static_cast<int>(text.size() / 2));
                    break;
                case At::VisibleEdge:
                    key(keys, Qt::Key_Home);
                    edit->repaint(); // as the user sees it before the click
                    QTest::mouseClick(edit, Qt::LeftButton, {},
                                      QPoint(edit->width() - 6, edit->height() / 2));
                    break;
                case At::End:
                    key(keys, Qt::Key_End);
                    break;
                }
                caret = edit->cursorPosition();
                if (at == At::VisibleEdge) {
                    EXPECT_GT(caret, 5);
                    EXPECT_LT(caret, 200);
                }
                plain.setText(text);
                plain.setCursorPosition(caret);
                QApplication::clipboard()->setText(QStringLiteral("clip"));
                e.run(keys, edit);
                settle();
                const Seen inBox = seen(edit);
                QApplication::clipboard()->setText(QStringLiteral("clip"));
                if (std::string(e.what) == "a drop") { // where the caret was
                    plain.insert(QStringLiteral("dropped"));
                } else if (std::string(e.what).find("context menu") != std::string::npos) {
                    if (std::string(e.what).ends_with("Cut")) {
                        plain.home(true);
                        plain.cut();
                    } else {
                        QApplication::clipboard()->setText(QStringLiteral("pasted"));
                        plain.paste();
                    }
                } else {
                    e.run(&plain, &plain);
                }
                const Seen inPlain = seen(&plain);
                EXPECT_TRUE(inBox.text == inPlain.text)
                    << "holds " << inBox.text.size() << " characters, a plain box "
                    << inPlain.text.size() << "; they differ from "
                    << std::mismatch(inBox.text.begin(), inBox.text.end(), inPlain.text.begin(),
                                     inPlain.text.end())
                               .first -
                           inBox.text.begin();
                EXPECT_EQ(inBox.caret, inPlain.caret);
                EXPECT_TRUE(inBox.selected == inPlain.selected);
                EXPECT_TRUE(inBox.clipboard == inPlain.clipboard)
                    << inBox.clipboard.size() << " against " << inPlain.clipboard.size();
                if (state) {
                    EXPECT_TRUE(state() == inBox.text.toStdString()) << "the window's text";
                }
            }
        }
        // The screen reader gets the whole text too: a box takes it whole while one listens.
        assumeScreenReaderListens(true);
        put(text);
        settle();
        assumeScreenReaderListens(false);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->textInterface(), nullptr);
        EXPECT_EQ(a->textInterface()->characterCount(), text.size());
        EXPECT_TRUE(a->textInterface()->text(0, static_cast<int>(text.size())) == text);
    }

    // The ends edited as the issue found them cut: End, "!", Home, "^".
    static QString endsEdited(QWidget* keys) {
        key(keys, Qt::Key_End);
        typeText(keys, QStringLiteral("!"));
        key(keys, Qt::Key_Home);
        typeText(keys, QStringLiteral("^"));
        return QStringLiteral("^") + longText() + QStringLiteral("!");
    }

    // The list file holds exactly what saving EXPECTED writes.
    void fileIs(const ListData& expected) {
        const std::string want = dir / "expected.lst";
        ASSERT_TRUE(saveList(ctx, want, expected).ok);
        EXPECT_TRUE(quorlyn::testing::readBytes(listPath()) == quorlyn::testing::readBytes(want))
            << "the list file is not what the edit should have left";
    }
};

TEST_F(LongTexts, AFieldIsEditedWholeAndSavedWhole) {
    QLineEdit* f = w.txtField[0];
    everyEdit(
        "a field", f, f,
        [this](const QString& t) {
            w.state().field(1).text = t.toStdString();
            w.render();
        },
        [this] { return w.state().field(1).text; });
    activate(&w); // back from the context menus
    w.state().field(1).text = longText().toStdString();
    w.render();
    f->setFocus();
    const QString want = endsEdited(f);
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(stored().slot(1).field(1) == want.toStdString());
    ListData expected = original;
    expected.slot(1).setField(1, want.toStdString());
    fileIs(expected);
}

TEST_F(LongTexts, TheNameAndAliasBoxesAreEditedWholeAndAddedWhole) {
    QComboBox* name = w.cmbName;
    everyEdit(
        "Name", name->lineEdit(), name,
        [this](const QString& t) {
            w.state().setNameText(t.toStdString());
            w.render();
        },
        [this] { return w.state().nameText(); });
    QComboBox* alias = w.cmbAlias;
    everyEdit(
        "Alias'", alias->lineEdit(), alias,
        [this](const QString& t) {
            w.state().setAliasText(t.toStdString());
            w.render();
        },
        [this] { return w.state().aliasText(); });

    // Add Alias, then Add Name, each with the ends of its long text edited.
    activate(&w); // back from the context menus
    w.onNameChosen(0);
    w.state().setAliasText(longText().toStdString());
    w.render();
    alias->setFocus();
    const QString newAlias = endsEdited(alias);
    QTest::keyClick(alias, Qt::Key_F6);
    settle();
    w.state().setNameText(longText().toStdString());
    w.render();
    name->setFocus();
    const QString newName = endsEdited(name);
    QTest::keyClick(name, Qt::Key_F2);
    settle();
    EXPECT_TRUE(stored().slot(1).alias(2) == newAlias.toStdString());
    EXPECT_TRUE(stored().slot(2).name == newName.toStdString());
    ListData expected = original;
    expected.slot(1).setAlias(2, newAlias.toStdString());
    expected.slot(2).name = newName.toStdString();
    fileIs(expected);
}

TEST_F(LongTexts, TheListNameBoxIsEditedWhole) {
    // (A list name this long names no file: what it holds is compared, not saved.)
    everyEdit(
        "List Name", w.txtListName, w.txtListName,
        [this](const QString& t) {
            w.state().setListName(t.toStdString());
            w.render();
        },
        [this] { return w.state().listName(); });
}

TEST_F(LongTexts, TheRenameAndDialogBoxesAreEditedWholeAndStoredWhole) {
    w.menuRenameName->trigger();
    auto* rename = w.openWindow<frmRename>(RenameKind::Name);
    ASSERT_NE(rename, nullptr);
    activate(rename);
    everyEdit("Rename", rename->txtRename, rename->txtRename,
              [rename](const QString& t) { rename->txtRename->setText(t); }, nullptr);
    activate(rename); // back from the context menus
    rename->txtRename->setText(longText());
    const QString newName = endsEdited(rename->txtRename);
    rename->cmdChange->click();
    settle();
    activate(&w);

    w.menuFields->trigger();
    auto* fields = w.openWindow<frmFields>();
    ASSERT_NE(fields, nullptr);
    activate(fields);
    QLineEdit* caption = fields->txtNewValues[0];
    everyEdit("Fields", caption, caption, [caption](const QString& t) { caption->setText(t); },
              nullptr);
    caption->setText(QString());
    caption->setFocus();
    // Typed in, as the window takes only what is typed.
    QApplication::clipboard()->setText(longText());
    QTest::keyClick(caption, Qt::Key_V, Qt::ControlModifier);
    const QString newCaption = endsEdited(caption);
    fields->cmdOK->click();
    settle();

    EXPECT_TRUE(stored().slot(1).name == newName.toStdString());
    EXPECT_TRUE(stored().layout(1).fieldName == newCaption.toStdString());
    ListData expected = original;
    expected.slot(1).name = newName.toStdString();
    expected.layout(1).fieldName = newCaption.toStdString();
    fileIs(expected);
}

// A long name chosen with the arrow keys shows its end until the box is reached; the first key
// acts on the whole name, and a screen reader that starts to listen gets it whole.
TEST_F(LongTexts, AChosenLongNameIsTakenWholeWhenTheBoxIsReached) {
    const std::string longName = longText().toStdString();
    ListData list = original;
    list.slot(2).name = longName;
    list.slot(3).name = "Cy";
    ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
    w.menuOpen->trigger();
    activate(w.openWindow<frmOpen>());
    typeText(w.openWindow<frmOpen>()->txtList, QStringLiteral("Friends.lst"));
    QTest::keyClick(w.openWindow<frmOpen>()->txtList, Qt::Key_Return);
    settle();
    activate(&w);
    ASSERT_EQ(w.state().nameItems().size(), 3u);
    QLineEdit* box = w.cmbName->lineEdit();
    w.cmbName->setFocus();
    w.onNameChosen(0);
    settle();
    QTest::keyClick(w.cmbName, Qt::Key_Down); // the long name
    EXPECT_TRUE(w.state().nameText() == longName);
    EXPECT_LT(box->text().size(), 2000) << "laid out whole before the box was reached";
    EXPECT_TRUE(QString::fromStdString(longName).endsWith(box->text()));
    QTest::keyClick(w.cmbName, Qt::Key_Down);
    EXPECT_EQ(w.state().nameText(), "Cy");
    QTest::keyClick(w.cmbName, Qt::Key_Up);
    EXPECT_TRUE(w.state().nameText() == longName);

    // The first key reaches the box: Shift+Home selects and Ctrl+C copies the whole name.
    QTest::keyClick(w.cmbName, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(w.cmbName, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().toStdString() == longName);
    QTest::keyClick(w.cmbName, Qt::Key_End);
    typeText(w.cmbName, QStringLiteral("!"));
    EXPECT_TRUE(w.state().nameText() == longName + "!");
    EXPECT_TRUE(box->text().toStdString() == longName + "!");

    // A name pasted whole that is an item makes the item current: the box may show its end
    // again, and the next key still acts on the whole name.
    QTest::keyClick(w.cmbName, Qt::Key_Home, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QString::fromStdString(longName));
    QTest::keyClick(w.cmbName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w.state().nameText() == longName);
    EXPECT_TRUE(holds(box, QString::fromStdString(longName)));
    QTest::keyClick(w.cmbName, Qt::Key_Home);
    typeText(w.cmbName, QStringLiteral("^"));
    EXPECT_TRUE(w.state().nameText() == "^" + longName);
    EXPECT_TRUE(box->text().toStdString() == "^" + longName);

    // A screen reader starting to listen while the box shows only the name's end.
    QTest::keyClick(w.cmbName, Qt::Key_Down); // a typed text is no item: the first, Ann
    QTest::keyClick(w.cmbName, Qt::Key_Down); // the long name, its end shown
    ASSERT_TRUE(w.state().nameText() == longName);
    ASSERT_LT(box->text().size(), 2000);
    QAccessible::setActive(true);
    EXPECT_TRUE(box->text().toStdString() == longName);
    QAccessible::setActive(false);
}

// An idle box with a very long text is not repainted: its caret does not blink (the toolkit
// draws a line edit's text whole). A short text's caret blinks as ever.
TEST_F(LongTexts, AnIdleBoxWithAVeryLongTextIsNotRepainted) {
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            return false;
        }
    };
    for (const int length : {10, 200000}) {
        w.state().field(1).text = std::string(static_cast<std::size_t>(length), 'x');
        w.render();
        activate(&w);
        w.txtField[0]->setFocus();
        QTest::keyClick(w.txtField[0], Qt::Key_End); // reached: the box holds the text whole
        ASSERT_EQ(w.txtField[0]->text().size(), length);
        QTest::qWait(100);
        Paints paints;
        w.txtField[0]->installEventFilter(&paints);
        QTest::qWait(1300);
        w.txtField[0]->removeEventFilter(&paints);
        if (length == 10)
            EXPECT_GT(paints.count, 0) << "a short text's caret blinks";
        else
            EXPECT_EQ(paints.count, 0) << "repainted while idle";
    }
}

} // namespace
} // namespace quorlyn::ui
