// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the windows, read through the toolkit's accessibility interfaces.
#include "ui/accessibility.h"

#include "app/helptopics.h"
#include "app/mainwindowstate.h"
#include "app/textsurface.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmabout.h"
#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmhelp.h"
#include "ui/frmlayout.h"
#include "ui/frmlistinfo.h"
#include "ui/frmmain.h"
#include "ui/frmnotes.h"
#include "ui/frmopen.h"
#include "ui/frmprint.h"
#include "ui/frmrename.h"
#include "ui/frmsaveas.h"
#include "ui/frmsearch.h"
#include "ui/startlist.h"
#include "ui/widgetsurface.h"
#include "uitest.h"

#include <QAccessible>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::control;
using quorlyn::testing::tx;

QAccessibleInterface* accessible(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    EXPECT_NE(i, nullptr) << o->objectName().toStdString();
    return i;
}
QString nameOf(QObject* o) {
    QAccessibleInterface* i = accessible(o);
    return i ? i->text(QAccessible::Name) : QString();
}
QString textOf(QObject* o) {
    QAccessibleInterface* i = accessible(o);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    EXPECT_NE(t, nullptr) << o->objectName().toStdString();
    return t ? t->text(0, t->characterCount()) : QString();
}

// What a window told a screen reader as notifications since the last look, once the drawing in
// progress is done: how many, and the last.
struct Told {
    int count = 0;
    QString last;
};
class Notifications {
  public:
    // As while a screen reader listens: a drawn text is laid out for one only then.
    Notifications() { quorlyn::ui::assumeScreenReaderListens(true); }
    ~Notifications() { quorlyn::ui::assumeScreenReaderListens(false); }
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    Told take(QWidget* window) {
        QCoreApplication::processEvents();
        auto* a = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
        if (!a) return {};
        Told news{a->told - seen_.value(window, 0), a->message};
        seen_[window] = a->told;
        return news;
    }

  private:
    QMap<QWidget*, int> seen_;
};

// A palette colour as a screen reader hears it: "13, pale orange".
QString colorName(int n, const char* name) {
    return tx("quorlyn::ui::frmColors", "%1, %2").arg(n).arg(tx("quorlyn::ui::frmColors", name));
}

// The main window showing Friends.lst, whose captions are its own (one with an "&"), with
// Ann and her alias annie, and every window of the program one menu item away.
class Accessibility : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    frmMain w{FileContext(dir.str())};
    ListData list;

    void SetUp() override {
        for (int k = 1; k <= kFieldCount; ++k) {
            list.layout(k).labelWidth = StoredValue::single(kDefaultLabelWidth);
            list.layout(k).textboxWidth = StoredValue::single(kDefaultTextboxWidths[k - 1]);
            list.layout(k).fieldName = kDefaultCaptions[k - 1];
        }
        list.layout(1).fieldName = "Handle";
        list.layout(2).fieldName = "Q&A";
        list.slot(1).name = "Ann";
        list.slot(1).setAlias(1, "annie");
        ASSERT_TRUE(saveList(ctx, dir / "Friends.lst", list).ok);
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        openListAtStart(w, dir / "Friends.lst");
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.state().chooseName("Ann");
        w.state().chooseAlias("annie");
        w.render();
    }
    void TearDown() override {
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every window by the name of its class, opened from its menu item.
    QWidget* open(const std::string& window) {
        using quorlyn::testing::openFromMenu;
        const std::map<std::string, std::function<QWidget*()>> windows = {
            {"frmMain", [this] { return &w; }},
            {"frmOpen", [this] { return openFromMenu<frmOpen>(w, w.menuOpen); }},
            {"frmSaveAs", [this] { return openFromMenu<frmSaveAs>(w, w.menuSaveAs); }},
            {"frmRenameName",
             [this] { return openFromMenu<frmRename>(w, w.menuRenameName, RenameKind::Name); }},
            {"frmRenameAlias",
             [this] { return openFromMenu<frmRename>(w, w.menuRenameAlias, RenameKind::Alias); }},
            {"frmColors", [this] { return openFromMenu<frmColors>(w, w.menuColors); }},
            {"frmFields", [this] { return openFromMenu<frmFields>(w, w.menuFields); }},
            {"frmLayout", [this] { return openFromMenu<frmLayout>(w, w.menuLayout); }},
            {"frmSearch", [this] { return openFromMenu<frmSearch>(w, w.menuSearch); }},
            {"frmListInfo", [this] { return openFromMenu<frmListInfo>(w, w.menuListInfo); }},
            {"frmPrint", [this] { return openFromMenu<frmPrint>(w, w.menuPrint); }},
            {"frmHelp", [this] { return openFromMenu<frmHelp>(w, w.menuHelpBox); }},
            {"frmNotes", [this] { return openFromMenu<frmNotes>(w, w.menuNotes); }},
            {"frmAbout", [this] { return openFromMenu<frmAbout>(w, w.menuAbout); }},
        };
        return windows.at(window)();
    }
};

TEST_F(Accessibility, EveryControlThatTakesTheFocusHasAName) {
    for (const char* window : {"frmMain", "frmOpen", "frmSaveAs", "frmRenameName", "frmRenameAlias",
                               "frmColors", "frmFields", "frmLayout", "frmSearch", "frmListInfo",
                               "frmPrint", "frmHelp", "frmNotes", "frmAbout"}) {
        QWidget* win = open(window);
        ASSERT_NE(win, nullptr) << window;
        for (QWidget* c : win->findChildren<QWidget*>()) {
            if (c->focusPolicy() == Qt::NoFocus || !c->isVisibleTo(win) || c->window() != win)
                continue;
            // The typing of a combo box goes to its line edit, which the box names.
            if (qobject_cast<QComboBox*>(c->parentWidget())) continue;
            EXPECT_FALSE(nameOf(c).trimmed().isEmpty())
                << window << " " << c->metaObject()->className() << " "
                << c->objectName().toStdString();
        }
    }
}

TEST_F(Accessibility, ControlsAreNamedByWhatStandsBesideThem) {
    struct Case {
        const char* window;
        const char* control;
        QAccessible::Role role;
        QString name;
    };
    const Case cases[] = {
        {"frmMain", "txtListName", QAccessible::EditableText,
         tx("quorlyn::ui::frmMain", "List Name")},
        {"frmMain", "cmbName", QAccessible::ComboBox, tx("quorlyn::ui::frmMain", "Name")},
        {"frmMain", "cmbAlias", QAccessible::ComboBox, tx("quorlyn::ui::frmMain", "Alias'")},
        {"frmMain", "txtField1", QAccessible::EditableText, QStringLiteral("Handle")},
        {"frmMain", "txtField2", QAccessible::EditableText, QStringLiteral("Q&A")},
        {"frmMain", "txtField9", QAccessible::EditableText, QStringLiteral("Chat Type")},
        {"frmMain", "cmdRenameAlias", QAccessible::Button, tx("Rename")},
        {"frmOpen", "txtList", QAccessible::EditableText, tx("List")},
        {"frmOpen", "cmdOpen", QAccessible::Button, tx("Open")},
        {"frmOpen", "filFile", QAccessible::List, tx("Files")},
        {"frmOpen", "drvDrive", QAccessible::ComboBox, tx("Drive")},
        {"frmSaveAs", "drvDrive", QAccessible::ComboBox, tx("Drive")},
        {"frmSaveAs", "txtList", QAccessible::EditableText, tx("List")},
        {"frmRenameName", "txtRename", QAccessible::EditableText, tx("Choose a new name...")},
        {"frmRenameAlias", "cmdChange", QAccessible::Button, tx("Change")},
        {"frmColors", "txtLabelBackColor", QAccessible::EditableText, tx("Label background color")},
        {"frmColors", "txtTextboxTextColor", QAccessible::EditableText, tx("Text box text color")},
        {"frmColors", "txtBackColor", QAccessible::EditableText, tx("Window background color")},
        {"frmColors", "lblChanges0", QAccessible::StaticText, tx("Label background color")},
        {"frmColors", "lblColor0", QAccessible::Graphic, colorName(0, "button face")},
        {"frmColors", "lblColor13", QAccessible::Graphic, colorName(13, "pale orange")},
        {"frmColors", "lblColor48", QAccessible::Graphic, colorName(48, "dark purple")},
        {"frmFields", "txtNewValues0", QAccessible::EditableText,
         tx("quorlyn::ui::frmFields", "Field #%1").arg(1)},
        {"frmFields", "txtNewValues8", QAccessible::EditableText,
         tx("quorlyn::ui::frmFields", "Field #%1").arg(9)},
        {"frmLayout", "txtLabelSize0", QAccessible::EditableText,
         tx("Field %1, label width").arg(1)},
        {"frmLayout", "txtTextboxSize8", QAccessible::EditableText,
         tx("Field %1, text box width").arg(9)},
        {"frmSearch", "txtSearch", QAccessible::EditableText, tx("Enter a word...")},
        {"frmSearch", "surface", QAccessible::EditableText, tx("Search results")},
        {"frmListInfo", "lblShow0", QAccessible::StaticText,
         tx("List name: %1").arg(QStringLiteral("Friends.lst"))},
        {"frmListInfo", "lblShow1", QAccessible::StaticText, tx("Number of names: %1").arg(1)},
        {"frmListInfo", "lblShow2", QAccessible::StaticText, tx("Number of aliases: %1").arg(1)},
        {"frmPrint", "ckbList", QAccessible::StaticText,
         tx("quorlyn::ui::frmPrint", "      List Name").trimmed()},
        {"frmPrint", "ckbAlias", QAccessible::CheckBox, tx("quorlyn::ui::frmPrint", "Alias'")},
        {"frmPrint", "ckbField2", QAccessible::CheckBox, QStringLiteral("Q&A")},
        {"frmPrint", "preview", QAccessible::EditableText, tx("Preview")},
        {"frmHelp", "surface", QAccessible::EditableText, tx("Help topic")},
        {"frmNotes", "cmdOK", QAccessible::Button, tx("OK")},
        {"frmAbout", "picLogo", QAccessible::Graphic, tx("Quorlyn logo")},
    };
    for (const Case& c : cases) {
        QWidget* win = open(c.window);
        ASSERT_NE(win, nullptr) << c.window;
        QWidget* control = quorlyn::testing::control<QWidget>(win, c.control);
        if (!control) continue;
        QAccessibleInterface* i = accessible(control);
        if (!i) continue;
        EXPECT_EQ(i->role(), c.role) << c.window << " " << c.control;
        EXPECT_EQ(i->text(QAccessible::Name), c.name) << c.window << " " << c.control;
    }
    // The Name and Alias' boxes are valued by their text; what is typed goes to the line edit
    // inside, which does not carry the caption again (an empty box would sound as if it held
    // it).
    EXPECT_EQ(accessible(w.cmbName)->text(QAccessible::Value).toStdString(), "Ann");
    EXPECT_EQ(nameOf(w.cmbAlias->lineEdit()).toStdString(), "");
    // About tells the program's name with its version, the version label no more.
    auto* about = static_cast<frmAbout*>(open("frmAbout"));
    EXPECT_EQ(nameOf(about->lblTitle), about->lblTitle->text() + u' ' + about->lblVersion->text());
    EXPECT_TRUE(accessible(about->lblVersion)->state().invisible);
    // The status line is read whole, also where it shows shortened, and follows each change.
    const QString status = tx("Could not save %1: %2")
                               .arg(QString(300, u'x') + QStringLiteral(".lst"),
                                    QString::fromLocal8Bit(std::strerror(ENOSPC)));
    w.state().status = quorlyn::Outcome::saveFailed(std::string(300, 'x') + ".lst",
                                                    quorlyn::Fault::system(ENOSPC));
    w.render();
    EXPECT_EQ(accessible(w.statusLine)->role(), QAccessible::StaticText);
    EXPECT_EQ(nameOf(w.statusLine), status);
    w.state().status = {};
    w.render();
    EXPECT_EQ(nameOf(w.statusLine).toStdString(), "");
    // The Fields rows tell the default name too.
    auto* fields = static_cast<frmFields*>(open("frmFields"));
    EXPECT_EQ(accessible(fields->txtNewValues[1])->text(QAccessible::Description).toStdString(),
              "Age");
}

// Each window is told as what it is, and the lines that part a window are not told at all.
TEST_F(Accessibility, WindowsHaveTheirRolesAndLinesAreUnheard) {
    const std::pair<const char*, QAccessible::Role> cases[] = {
        {"frmMain", QAccessible::Window},       {"frmHelp", QAccessible::Window},
        {"frmPrint", QAccessible::Window},      {"frmNotes", QAccessible::Dialog},
        {"frmRenameName", QAccessible::Dialog}, {"frmRenameAlias", QAccessible::Dialog},
        {"frmAbout", QAccessible::Dialog},      {"frmSearch", QAccessible::Dialog},
    };
    for (const auto& [window, role] : cases) {
        QWidget* win = open(window);
        ASSERT_NE(win, nullptr) << window;
        EXPECT_EQ(accessible(win)->role(), role) << window;
        // The drawn texts are reached by the tab key, never by a click (which would take the
        // focus from where a sighted user left it), and no window opens on one.
        for (WidgetSurface* surface : win->findChildren<WidgetSurface*>()) {
            EXPECT_EQ(surface->focusPolicy(), Qt::TabFocus) << window;
            EXPECT_NE(win->focusWidget(), surface) << window;
        }
        for (QFrame* line : win->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Line"))))
            EXPECT_TRUE(accessible(line)->state().invisible)
                << window << " " << line->objectName().toStdString();
    }
}

TEST_F(Accessibility, FieldBoxNamesFollowTheListsCaptions) {
    // Each step leaves the nine boxes named as their captions read.
    auto namedAsShown = [this](const char* step, std::array<std::string, 9> captions) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(nameOf(w.txtField[i]).toStdString(), captions[i]) << step << " " << i;
            EXPECT_EQ(nameOf(w.lblField[i]).toStdString(), captions[i]) << step << " " << i;
        }
    };
    std::array<std::string, 9> own;
    for (int i = 0; i < 9; ++i)
        own[i] = list.layout(i + 1).fieldName;
    namedAsShown("open", own);

    auto* fields = static_cast<frmFields*>(open("frmFields"));
    ASSERT_NE(fields, nullptr);
    fields->txtNewValues[2]->setText("Tom & Jerry");
    emit fields->txtNewValues[2]->textEdited(fields->txtNewValues[2]->text());
    fields->cmdOK->click();
    own[2] = "Tom & Jerry";
    namedAsShown("Fields OK", own);
    // A caption's "&" is shown as it is written, not taken for an access key.
    EXPECT_EQ(QKeySequence::mnemonic(w.lblField[2]->text()), QKeySequence());

    w.menuNew->trigger();
    std::array<std::string, 9> defaults;
    for (int i = 0; i < 9; ++i)
        defaults[i] = kDefaultCaptions[i];
    namedAsShown("New", defaults);

    w.menuClose->trigger();
    std::array<std::string, 9> closed;
    for (int i = 0; i < 9; ++i)
        closed[i] = w.state().field(i + 1).caption;
    namedAsShown("Close", closed);
}

// Runs drawn as given, on a surface of room for three lines.
TEST(SurfaceText, ReadsTheLinesThatShowWithRoomAsSpaces) {
    struct Case {
        const char* what;
        std::function<void(TextSurface&)> draw;
        std::string text;
    };
    const Case cases[] = {
        {"nothing drawn", [](TextSurface&) {}, ""},
        {"pieces written one after another touch",
         [](TextSurface& s) {
             s.write("Name=");
             s.setColor(textcolor::Blue);
             s.write("Ann");
         },
         "Name=Ann"},
        {"a tab leaves room",
         [](TextSurface& s) {
             s.write("ab");
             s.tabTo(10);
             s.write("cd");
         },
         "ab       cd"},
        {"an empty line stays a line",
         [](TextSurface& s) {
             s.write("one");
             s.newLine();
             s.newLine();
             s.write("three");
         },
         "one\n\nthree"},
        {"a line below the bottom is not read",
         [](TextSurface& s) {
             for (int i = 0; i < 5; ++i) {
                 s.write("line " + std::to_string(i));
                 s.newLine();
             }
         },
         "line 0\nline 1\nline 2"},
        {"what is drawn again is read as now",
         [](TextSurface& s) {
             s.write("old");
             s.clear();
             s.write("new");
         },
         "new"},
    };
    for (const Case& c : cases) {
        WidgetSurface s;
        s.resize(400, 3 * s.lineHeight());
        c.draw(s);
        EXPECT_EQ(surfaceText(s).toStdString(), c.text) << c.what;
        EXPECT_EQ(textOf(&s).toStdString(), c.text) << c.what;
    }
}

// Each character tells where it is drawn, and a point on the surface finds the character there:
// a reader reviews the text by lines and words on the screen.
TEST(SurfaceText, CharactersTellWhereTheyAreDrawn) {
    WidgetSurface s;
    s.resize(30 * static_cast<int>(s.columnWidth()), 3 * s.lineHeight());
    s.write("ab");
    s.tabTo(10);
    s.write("cd");
    s.newLine();
    s.write("xyz");
    s.tabTo(28);
    s.write("cut at the edge");
    QAccessibleTextInterface* t = accessible(&s)->textInterface();
    ASSERT_NE(t, nullptr);
    const QString text = t->text(0, t->characterCount());
    ASSERT_TRUE(text.startsWith("ab") && text.contains("cd\nxyz")) << text.toStdString();
    const QPoint origin = s.mapToGlobal(QPoint(0, 0));
    const int c = static_cast<int>(text.indexOf("cd"));
    const int x = static_cast<int>(text.indexOf("xyz"));

    // Where each piece starts: its column and line; the room before "cd" is the spaces'.
    EXPECT_EQ(t->characterRect(0).topLeft(), origin);
    EXPECT_NEAR(t->characterRect(c).left() - origin.x(), 9 * s.columnWidth(), 1.0);
    EXPECT_EQ(t->characterRect(c).top(), origin.y());
    EXPECT_GE(t->characterRect(c - 1).left(), t->characterRect(1).right());
    EXPECT_EQ(t->characterRect(x).topLeft(), origin + QPoint(0, s.lineHeight()));
    EXPECT_EQ(t->characterRect(x).height(), s.lineHeight());
    // Past the right edge nothing is drawn, and nothing lies there.
    for (int i = x; i < t->characterCount(); ++i)
        EXPECT_LE(t->characterRect(i).right(), origin.x() + s.width()) << i;
    EXPECT_EQ(t->characterRect(-1), QRect());
    EXPECT_EQ(t->characterRect(t->characterCount()), QRect());

    // Back from the screen: every letter that shows is found at its middle.
    for (int i = 0; i < t->characterCount(); ++i) {
        const QRect r = t->characterRect(i);
        if (r.width() > 1 && text[i] != u' ' && r.right() < origin.x() + s.width() - 1) {
            EXPECT_EQ(t->offsetAtPoint(r.center()), i) << i << " " << text.mid(i, 1).toStdString();
        }
    }
    EXPECT_EQ(t->offsetAtPoint(origin + QPoint(5, 2 * s.lineHeight() + 2)), -1); // below
    EXPECT_EQ(t->offsetAtPoint(origin + QPoint(-5, 2)), 0); // left of the first: the nearest

    // Lines and words as a reader asks for them.
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(x + 1, QAccessible::LineBoundary, &start, &end).left(3), "xyz");
    EXPECT_EQ(start, x);
    EXPECT_EQ(t->textAtOffset(c + 1, QAccessible::WordBoundary, &start, &end), "cd");
    EXPECT_EQ(start, c);

    // A new drawing is laid out anew.
    s.clear();
    s.write("new");
    EXPECT_EQ(t->text(0, t->characterCount()), "new");
    EXPECT_EQ(t->characterRect(0).topLeft(), origin);
    EXPECT_EQ(t->characterRect(3), QRect());
}

// A run of a megabyte is read whole, its letters placed as far as it is drawn and the rest
// at the right edge, without measuring them (which would take minutes for every letter).
TEST(SurfaceText, AHugeRunIsReadWholeAndPlacedAsFarAsItIsDrawn) {
    WidgetSurface s;
    s.resize(200, 2 * s.lineHeight());
    const std::string huge(1'000'000, 'w');
    s.write("Name=");
    s.write(huge);
    QAccessibleTextInterface* t = accessible(&s)->textInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->characterCount(), 5 + 1'000'000);
    EXPECT_EQ(t->text(5, 8), "www");
    const QPoint origin = s.mapToGlobal(QPoint(0, 0));
    EXPECT_GT(t->characterRect(6).left(), t->characterRect(5).left());
    const QRect last = t->characterRect(t->characterCount() - 1);
    EXPECT_EQ(last.left(), origin.x() + s.width());
    EXPECT_EQ(last.width(), 0);
}

// The caret a reader moves through a surface with the keys: by character, word (Ctrl), line,
// and to the ends of a line (Home, End) or of the text (Ctrl). The text is "one two\nabc\n\nxy".
TEST(SurfaceText, TheArrowsMoveTheCaretByCharacterWordAndLine) {
    struct Case {
        const char* what;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    const Case cases[] = {
        {"Right by a character", 0, Qt::Key_Right, Qt::NoModifier, 1},
        {"Left at the start stays", 0, Qt::Key_Left, Qt::NoModifier, 0},
        {"Right at the end stays", 16, Qt::Key_Right, Qt::NoModifier, 16},
        {"Ctrl+Right to the end of the word", 0, Qt::Key_Right, Qt::ControlModifier, 3},
        {"Ctrl+Right over the room to the next word's end", 3, Qt::Key_Right, Qt::ControlModifier,
         7},
        {"Ctrl+Right over a line break", 7, Qt::Key_Right, Qt::ControlModifier, 11},
        {"Ctrl+Left to the word's start", 6, Qt::Key_Left, Qt::ControlModifier, 4},
        {"Ctrl+Left over the room", 4, Qt::Key_Left, Qt::ControlModifier, 0},
        {"Down keeps the column", 5, Qt::Key_Down, Qt::NoModifier, 11},
        {"Down to a shorter line goes to its end", 10, Qt::Key_Down, Qt::NoModifier, 12},
        {"Down on the last line stays", 14, Qt::Key_Down, Qt::NoModifier, 14},
        {"Up keeps the column", 9, Qt::Key_Up, Qt::NoModifier, 1},
        {"Up on the first line stays", 2, Qt::Key_Up, Qt::NoModifier, 2},
        {"Home to the line's start", 10, Qt::Key_Home, Qt::NoModifier, 8},
        {"End to the line's end", 8, Qt::Key_End, Qt::NoModifier, 11},
        {"Ctrl+Home to the text's start", 14, Qt::Key_Home, Qt::ControlModifier, 0},
        {"Ctrl+End to the text's end", 2, Qt::Key_End, Qt::ControlModifier, 15},
    };
    WidgetSurface s;
    s.resize(400, 5 * s.lineHeight());
    s.write("one");
    s.write(" two");
    s.newLine();
    s.write("abc");
    s.newLine();
    s.newLine();
    s.write("xy");
    QAccessibleTextInterface* t = accessible(&s)->textInterface();
    ASSERT_EQ(t->text(0, t->characterCount()).toStdString(), "one two\nabc\n\nxy");
    for (const Case& c : cases) {
        s.setCaret(c.from);
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_TRUE(moveSurfaceCaret(s, &key)) << c.what;
        EXPECT_EQ(t->cursorPosition(), std::min(c.to, t->characterCount())) << c.what;
    }
    // Other keys are the window's (Tab goes on, letters do nothing here).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_FALSE(moveSurfaceCaret(s, &tab));
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(moveSurfaceCaret(s, &shifted));
    // A line read at the caret is the line with its break; a new drawing puts the caret back.
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(9, QAccessible::LineBoundary, &start, &end).toStdString(), "abc\n");
    EXPECT_EQ(t->textAtOffset(12, QAccessible::LineBoundary, &start, &end).toStdString(), "\n");
    EXPECT_EQ(t->textBeforeOffset(9, QAccessible::LineBoundary, &start, &end).toStdString(),
              "one two\n");
    EXPECT_EQ(t->textAfterOffset(9, QAccessible::LineBoundary, &start, &end).toStdString(), "\n");
    EXPECT_EQ(t->textAfterOffset(14, QAccessible::LineBoundary, &start, &end).toStdString(), "");
    s.setCaret(9);
    s.write("z");
    EXPECT_EQ(t->cursorPosition(), 0);
}

// Each run tells its color, as a text attribute; the room between runs tells none.
TEST(SurfaceText, RunsTellTheirColor) {
    WidgetSurface s;
    s.resize(400, 3 * s.lineHeight());
    s.write("plain");
    s.tabTo(10);
    s.setColor(textcolor::Red);
    s.write("warning");
    QAccessibleTextInterface* t = accessible(&s)->textInterface();
    const QString text = t->text(0, t->characterCount());
    const int red = static_cast<int>(text.indexOf("warning"));
    int start = -1, end = -1;
    EXPECT_EQ(t->attributes(2, &start, &end).toStdString(), "color:rgb(0,0,0);");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(t->attributes(red + 3, &start, &end).toStdString(), "color:rgb(255,0,0);");
    EXPECT_EQ(start, red);
    EXPECT_EQ(end, red + 7);
    EXPECT_EQ(t->attributes(6, &start, &end).toStdString(), "");
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, red);
}

// The search results are read whole while a reader listens, also the lines below the bottom;
// they are not painted, and nobody listening, they are not kept.
TEST(SurfaceText, AReadWholeSurfaceKeepsTheLinesBelowTheBottom) {
    for (const bool listens : {true, false}) {
        assumeScreenReaderListens(listens);
        WidgetSurface s;
        s.setReadWhole(true);
        s.resize(400, 3 * s.lineHeight());
        for (int i = 0; i < 30; ++i) {
            s.write("hit " + std::to_string(i));
            s.newLine();
        }
        const QStringList lines = surfaceText(s).split(u'\n');
        EXPECT_EQ(lines.size(), listens ? 30 : 3) << listens;
        EXPECT_EQ(lines.last().toStdString(), listens ? "hit 29" : "hit 2") << listens;
    }
    assumeScreenReaderListens(false);
}

// The text with the room between pieces made one space, as a reader would hear it.
QString spoken(QString text) {
    return text.replace(QRegularExpression(" +"), " ").replace(QRegularExpression(" +\n"), "\n");
}

TEST_F(Accessibility, DrawnTextsReadAsDrawn) {
    auto* search = static_cast<frmSearch*>(open("frmSearch"));
    ASSERT_NE(search, nullptr);
    quorlyn::testing::typeText(search->txtSearch, "annie");
    search->cmdSearch->click();
    EXPECT_EQ(spoken(textOf(search->surface)),
              tx("Name=") + QStringLiteral("Ann ") + tx("Alias=") + QStringLiteral("annie"));
    // Told with how many there are, also none.
    EXPECT_EQ(accessible(search->surface)->text(QAccessible::Description), tx("1 match"));
    quorlyn::testing::typeText(search->txtSearch, "nobody");
    search->cmdSearch->click();
    EXPECT_EQ(accessible(search->surface)->text(QAccessible::Description), tx("No matches"));

    auto* print = static_cast<frmPrint*>(open("frmPrint"));
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print->ckbAlias, Qt::LeftButton);
    const QStringList preview = textOf(print->preview).split('\n');
    ASSERT_EQ(preview.size(), 5) << textOf(print->preview).toStdString();
    EXPECT_EQ(preview[0], tx("List Name = ") + QString::fromStdString(dir / "Friends.lst"));
    EXPECT_EQ(spoken(preview[1]),
              tx("Listing", "Name") + QStringLiteral(" Handle Q&A Height Phone # Email"));
    EXPECT_EQ(spoken(preview[3]).toStdString(), "Ann");
    EXPECT_EQ(spoken(preview[4]).trimmed().toStdString(), "annie,");

    // Each topic reads as the topic's lines.
    auto* help = static_cast<frmHelp*>(open("frmHelp"));
    ASSERT_NE(help, nullptr);
    const std::array<QPushButton*, kHelpTopicCount> topics = {
        help->cmdHelp1, help->cmdHelp2, help->cmdHelp3, help->cmdHelp4, help->cmdHelp5};
    for (int n = 1; n <= kHelpTopicCount; ++n) {
        topics[n - 1]->click();
        RecordingSurface drawn;
        drawHelpTopic(drawn, n);
        QStringList lines;
        for (const std::string& l : drawn.lines())
            lines << spoken(QString::fromStdString(l));
        EXPECT_EQ(spoken(textOf(help->surface)).toStdString(), lines.join('\n').toStdString())
            << "topic " << n;
    }
}

// Enter presses the button that has the focus, as Space does, in every window: the main
// window, the windows of their own and the dialogs, their default buttons or not. What each
// button does is tested with its window; here each counts its presses only.
TEST_F(Accessibility, EnterPressesTheFocusedButtonInEveryWindow) {
    for (const char* window : {"frmOpen", "frmSaveAs", "frmRenameName", "frmRenameAlias",
                               "frmColors", "frmFields", "frmLayout", "frmSearch", "frmListInfo",
                               "frmPrint", "frmHelp", "frmNotes", "frmAbout", "frmMain"}) {
        QWidget* win = open(window);
        ASSERT_NE(win, nullptr) << window;
        QApplication::setActiveWindow(win);
        int buttons = 0;
        for (QPushButton* b : win->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(win) || b->window() != win) continue;
            ASSERT_TRUE(b->isEnabled()) << window << " " << b->objectName().toStdString();
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject counter;
            int presses = 0;
            QObject::connect(b, &QAbstractButton::clicked, &counter, [&presses] { ++presses; });
            b->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(b->hasFocus()) << window << " " << b->objectName().toStdString();
            QTest::keyClick(b, Qt::Key_Return);
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(presses, 2) << window << " " << b->objectName().toStdString();
            ++buttons;
        }
        EXPECT_GT(buttons, 0) << window;
    }
}

// Escape is Cancel in Print and Exit in Help, wherever the focus is in the window.
TEST_F(Accessibility, EscapeClosesPrintAndHelp) {
    const struct {
        const char* window;
        const char* button;
    } cases[] = {{"frmPrint", "cmdCancel"}, {"frmHelp", "cmdExit"}};
    for (const auto& c : cases) {
        QWidget* win = open(c.window);
        ASSERT_NE(win, nullptr) << c.window;
        auto* button = control<QPushButton>(win, c.button);
        ASSERT_NE(button, nullptr);
        int presses = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
        QPointer<QWidget> alive(win);
        for (QWidget* f : win->findChildren<QWidget*>())
            if (f->focusPolicy() != Qt::NoFocus && f != button && f->isVisibleTo(win)) {
                f->setFocus(Qt::TabFocusReason);
                break;
            }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), win);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_EQ(presses, 1) << c.window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << c.window << " is still open";
    }
}

// A screen reader checks a box by its Toggle or Press action: the preview follows as it does
// a click.
TEST_F(Accessibility, AScreenReadersToggleOfAPrintBoxRedrawsThePreview) {
    auto* print = static_cast<frmPrint*>(open("frmPrint"));
    ASSERT_NE(print, nullptr);
    QAccessibleActionInterface* box = accessible(print->ckbAlias)->actionInterface();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    const auto showsTheAlias = [&] { return textOf(print->preview).contains("annie,"); };
    ASSERT_TRUE(print->preview->runs().empty());

    box->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(print->ckbAlias->isChecked());
    EXPECT_TRUE(showsTheAlias());
    box->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(print->ckbAlias->isChecked());
    EXPECT_FALSE(print->preview->runs().empty());
    EXPECT_FALSE(showsTheAlias());
    // Press clicks the box a moment later, as a mouse would.
    box->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return print->ckbAlias->isChecked(); }));
    EXPECT_TRUE(showsTheAlias());
}

// The boxes are named by their captions and keep their drop-down list as a child with one item
// for each entry, as the toolkit's own editable combo box does.
TEST_F(Accessibility, NameAndAliasBoxesPublishTheirItems) {
    w.state().setNameText("Bob");
    w.render();
    w.cmdNameAdd->click();
    for (QComboBox* box : {w.cmbName, w.cmbAlias}) {
        QAccessibleInterface* combo = accessible(box);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->childCount(), 2) << box->objectName().toStdString();
        QAccessibleInterface* list = combo->child(0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->object(), box->view());
        EXPECT_EQ(combo->indexOfChild(list), 0);
        EXPECT_EQ(list->parent()->object(), box);
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i)
            items << list->child(i)->text(QAccessible::Name);
        QStringList rows;
        for (int r = 0; r < box->model()->rowCount(); ++r)
            rows << box->model()->index(r, box->modelColumn()).data().toString();
        EXPECT_EQ(items, rows) << box->objectName().toStdString();
        EXPECT_FALSE(items.isEmpty());
        QAccessibleInterface* edit = combo->child(1);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->object(), box->lineEdit());
        EXPECT_EQ(combo->indexOfChild(edit), 1);
        EXPECT_EQ(combo->child(2), nullptr);
    }
    EXPECT_EQ(nameOf(w.cmbName), tx("quorlyn::ui::frmMain", "Name"));
    EXPECT_TRUE(accessible(w.cmbName->view())->childCount() >= 2); // Ann and Bob
}

// The six buttons keep their captions; each tells what it does, so the two of a caption differ.
TEST_F(Accessibility, ButtonsTellWhatTheyDo) {
    const std::pair<QPushButton*, const char*> cases[] = {
        // in the frmMain context
        {w.cmdNameAdd, "Add the name in the Name box to the list"},
        {w.cmdDeleteName, "Delete the name in the Name box from the list"},
        {w.cmdRenameName, "Rename the name in the Name box"},
        {w.cmdAddAlias, "Add the alias in the Alias' box to the chosen name"},
        {w.cmdDeleteAlias, "Delete the alias in the Alias' box from the chosen name"},
        {w.cmdRenameAlias, "Rename the alias in the Alias' box"},
    };
    for (const auto& [button, description] : cases) {
        EXPECT_EQ(accessible(button)->text(QAccessible::Description),
                  tx("quorlyn::ui::frmMain", description))
            << button->objectName().toStdString();
        EXPECT_EQ(nameOf(button), button->text()) << button->objectName().toStdString();
    }
    EXPECT_EQ(w.cmdNameAdd->text(), w.cmdAddAlias->text());
}

// Figures are heard with what they are: List Info's counts with their captions, a palette
// number with its colour's name, a Layout size with its unit.
TEST_F(Accessibility, FiguresAreHeardWithWhatTheyAre) {
    auto* info = static_cast<frmListInfo*>(open("frmListInfo"));
    ASSERT_NE(info, nullptr);
    for (QLabel* caption : info->lblStats) {
        // Told with the figure: a reader that tells the window's labels tells it once.
        QAccessibleInterface* i = accessible(caption);
        EXPECT_TRUE(i->state().invisible) << caption->text().toStdString();
        EXPECT_TRUE(caption->isVisible());
    }

    auto* colors = static_cast<frmColors*>(open("frmColors"));
    ASSERT_NE(colors, nullptr);
    QLineEdit* box = colors->txtLabelBackColor;
    const std::pair<const char*, const char*> typed[] = {
        {"13", "pale orange"}, {"0", "button face"},
        {"48", "dark purple"}, {"49", ""},
        {"013", ""},           {"", ""}};
    for (const auto& [text, name] : typed) {
        box->clear();
        quorlyn::testing::typeText(box, text);
        EXPECT_EQ(accessible(box)->text(QAccessible::Description),
                  *name ? tx("quorlyn::ui::frmColors", name) : QString())
            << text;
    }
    colors->cmdDefaults->click(); // what the dialog puts in the box is named too
    EXPECT_EQ(
        accessible(colors->txtBackColor)->text(QAccessible::Description),
        colors->lblColor[colors->txtBackColor->text().toInt()]->accessibleName().section(", ", 1));

    auto* layout = static_cast<frmLayout*>(open("frmLayout"));
    ASSERT_NE(layout, nullptr);
    for (QLineEdit* size : {layout->txtLabelSize[0], layout->txtTextboxSize[8]})
        EXPECT_EQ(accessible(size)->text(QAccessible::Description),
                  tx("quorlyn::ui::frmLayout", "layout units"));
}

// A new status line, a chosen help topic and new search results are told as notifications,
// and the keyboard focus stays where it was; a drawing nobody waits for is not told.
TEST_F(Accessibility, NewTextsAreAnnounced) {
    Notifications heard;
    heard.take(&w);
    w.txtField[0]->setFocus();
    w.state().status = quorlyn::Outcome::saveFailed("Friends.lst", quorlyn::Fault::system(ENOSPC));
    w.render();
    Told told = heard.take(&w);
    EXPECT_EQ(told.count, 1);
    EXPECT_TRUE(
        told.last.startsWith(tx("Could not save %1: %2").section("%1", 0, 0) + "Friends.lst"))
        << told.last.toStdString();
    EXPECT_EQ(told.last, w.statusLine->text()); // the system's reason too, in its language
    w.render();                                 // the same line again: nothing new
    EXPECT_EQ(heard.take(&w).count, 0);
    w.state().status = {}; // a line that goes tells nothing
    w.render();
    EXPECT_EQ(heard.take(&w).count, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.txtField[0]);
    // A Save that fails as the one before did is told again: silence would sound like success.
    std::filesystem::remove(dir / "Friends.lst");
    std::filesystem::create_directory(dir / "Friends.lst");
    for (int i = 0; i < 2; ++i) {
        w.menuSave->trigger();
        told = heard.take(&w);
        EXPECT_EQ(told.count, 1) << i;
        EXPECT_EQ(told.last, w.statusLine->text()) << i;
        EXPECT_FALSE(told.last.isEmpty());
    }
    std::filesystem::remove(dir / "Friends.lst");
    ASSERT_TRUE(saveList(ctx, dir / "Friends.lst", list).ok);
    w.menuSave->trigger(); // it works again, and says so
    told = heard.take(&w);
    EXPECT_EQ(told.count, 1);
    EXPECT_EQ(told.last, tx("Saved"));
    EXPECT_EQ(w.statusLine->text(), tx("Saved"));

    auto* search = static_cast<frmSearch*>(open("frmSearch"));
    ASSERT_NE(search, nullptr);
    quorlyn::testing::typeText(search->txtSearch, "annie");
    heard.take(search);
    search->cmdSearch->click();
    told = heard.take(search);
    EXPECT_EQ(told.count, 1);
    EXPECT_EQ(spoken(told.last),
              tx("Name=") + QStringLiteral("Ann ") + tx("Alias=") + QStringLiteral("annie"));
    EXPECT_EQ(QApplication::focusWidget(), search->txtSearch);

    auto* help = static_cast<frmHelp*>(open("frmHelp"));
    ASSERT_NE(help, nullptr);
    heard.take(help);
    help->cmdHelp2->click();
    told = heard.take(help);
    EXPECT_EQ(told.count, 1);
    EXPECT_EQ(told.last, textOf(help->surface));

    auto* print = static_cast<frmPrint*>(open("frmPrint"));
    ASSERT_NE(print, nullptr);
    heard.take(print);
    QTest::mouseClick(print->ckbAlias, Qt::LeftButton);
    EXPECT_EQ(heard.take(print).count, 0);
    EXPECT_FALSE(textOf(print->preview).isEmpty());
}

} // namespace
} // namespace quorlyn::ui
