// SPDX-License-Identifier: GPL-3.0-or-later
// What every command came to, as the main window shows and tells it: each time the command
// runs, its own line replacing the one before, typing thrown away named, no name spoken that
// nobody chose, and a held Ctrl+Z that never takes a step of the list.
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/accessibility.h"
#include "ui/frmlistinfo.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "ui/frmsearch.h"
#include "ui/outcometext.h"
#include "ui/statusline.h"
#include "ui/translation.h"
#include "uitest.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <functional>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::tx;
using quorlyn::testing::typeText;

// How many notifications the main window gave since the last look, and the last one.
struct Told {
    int count = 0;
    QString last;
};

// Friends.lst: Ann (with the alias annie and her fields), Bob and Carol, opened from the
// Open window as a user opens it.
class Outcomes : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    frmMain w{FileContext(dir.str())};
    std::string path = dir / "Friends.lst";
    int seen_ = 0;

    void SetUp() override {
        ListData list = newListData();
        list.slot(1).name = "Ann";
        list.slot(1).setAlias(1, "annie");
        list.slot(1).setAlias(2, "nan");
        list.slot(1).setField(1, "first of Ann");
        list.slot(2).name = "Bob";
        list.slot(2).setField(1, "first of Bob");
        list.slot(3).name = "Carol";
        ASSERT_TRUE(saveList(ctx, path, list).ok);
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        activate();
        openList("Friends.lst");
        ASSERT_EQ(w.cmbName->count(), 3);
        told();
    }
    void activate() {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    void openList(const QString& name) {
        QTest::keyClick(w.txtListName, Qt::Key_O, Qt::ControlModifier);
        auto* open = w.openWindow<frmOpen>();
        ASSERT_NE(open, nullptr);
        QApplication::setActiveWindow(open);
        open->txtList->setFocus();
        open->txtList->selectAll();
        typeText(open->txtList, name);
        QTest::keyClick(open->txtList, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate();
    }
    // Down in the Name box: the next name chosen, as the keyboard chooses it.
    void choose(const QString& name) {
        w.cmbName->setFocus();
        for (int i = 0; i < 4 && w.cmbName->currentText() != name; ++i)
            QTest::keyClick(w.cmbName, Qt::Key_Down);
        ASSERT_EQ(w.cmbName->currentText(), name);
    }
    Told told() {
        QCoreApplication::processEvents();
        auto* a = w.findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
        if (!a) return {};
        Told news{a->told - seen_, a->message};
        seen_ = a->told;
        return news;
    }
    QString status() const { return w.statusLine->text(); }
};

// Each command twice: told both times, in the same words, as a notification that leaves the
// focus where it was; a failure as much as a success.
TEST_F(Outcomes, EveryCommandIsToldEachTimeItRuns) {
    choose("Ann");
    struct Case {
        const char* title;
        std::function<void()> run;
        QString words;
    };
    int alias = 0;
    const Case cases[] = {
        {"Add Alias",
         [&] {
             w.cmbAlias->lineEdit()->setFocus();
             typeText(w.cmbAlias->lineEdit(), QStringLiteral("a%1").arg(++alias));
             QTest::keyClick(w.cmbAlias->lineEdit(), Qt::Key_F6);
         },
         tx("Alias added")},
        {"Save", [&] { QTest::keyClick(w.txtField[0], Qt::Key_S, Qt::ControlModifier); },
         tx("Saved")},
        {"Undo", [&] { w.menuUndo->trigger(); }, QString()},
        {"Search on a deleted list",
         [&] {
             std::filesystem::rename(path, path + ".away");
             auto* search = quorlyn::testing::openFromMenu<frmSearch>(w, w.menuSearch);
             typeText(search->txtSearch, QStringLiteral("Ann"));
             search->cmdSearch->click();
             search->close();
             std::filesystem::rename(path + ".away", path);
             activate();
         },
         tx("Could not read %1: %2")
             .arg(QString::fromStdString(path), QString::fromLocal8Bit(std::strerror(ENOENT)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (int time = 0; time < 2; ++time) {
            w.txtField[0]->setFocus();
            c.run();
            const Told t = told();
            EXPECT_EQ(t.count, 1) << "time " << time;
            EXPECT_EQ(t.last, status());
            if (!c.words.isEmpty()) {
                EXPECT_EQ(status(), c.words);
            } else {
                EXPECT_TRUE(status().startsWith(tx("Undone: %1").section(u'%', 0, 0)))
                    << status().toStdString();
            }
        }
    }
}

// Undo and Redo say which step they took; Search says how many it found, each time.
TEST_F(Outcomes, UndoRedoAndSearchSayWhatTheyDid) {
    choose("Carol");
    QTest::keyClick(w.cmbName, Qt::Key_F3); // Delete Name
    EXPECT_EQ(status(), tx("Name deleted"));
    w.menuUndo->trigger();
    EXPECT_EQ(status(), tx("Undone: %1").arg(tx("Delete Name")));
    w.menuRedo->trigger();
    EXPECT_EQ(status(), tx("Redone: %1").arg(tx("Delete Name")));

    auto* search = quorlyn::testing::openFromMenu<frmSearch>(w, w.menuSearch);
    ASSERT_NE(search, nullptr);
    for (const auto& [text, words] :
         {std::pair{"annie", tx("1 match")}, std::pair{"zzz", tx("No matches")},
          std::pair{"zzz", tx("No matches")}}) {
        told();
        typeText(search->txtSearch, QString::fromLatin1(text));
        search->cmdSearch->click();
        const Told t = told();
        EXPECT_EQ(t.count, 1) << text;
        EXPECT_EQ(t.last, words);
        EXPECT_EQ(QApplication::focusWidget(), search->txtSearch);
    }
    search->close();
}

// A refused key, then a command that went through: its own line replaces the refusal.
TEST_F(Outcomes, EachCommandReplacesTheLineBeforeIt) {
    choose("Ann");
    const auto refuse = [&] {
        w.txtField[1]->setFocus();
        typeText(w.txtField[1], QStringLiteral("\u65e5"));
        ASSERT_TRUE(status().startsWith(tx("Not typed: a list cannot keep \u201C%1\u201D (U+%2)")
                                            .section(u'%', 0, 0)));
    };
    refuse();
    auto* search = quorlyn::testing::openFromMenu<frmSearch>(w, w.menuSearch);
    ASSERT_NE(search, nullptr);
    typeText(search->txtSearch, QStringLiteral("Bob"));
    search->cmdSearch->click();
    EXPECT_EQ(status(), tx("1 match"));
    search->close();
    activate();

    refuse();
    auto* info = quorlyn::testing::openFromMenu<frmListInfo>(w, w.menuListInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(status(), "");
    info->close();
}

// Choosing another name, New, Open and Close keep their ways; what they threw away of the
// typing is named.
TEST_F(Outcomes, TypedFieldsThrownAwayAreNamed) {
    const QString lost = tx("Typed fields of %1 were not saved").arg(QStringLiteral("Ann"));
    struct Case {
        const char* title;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"another name", [&] { choose("Bob"); }},
        {"New", [&] { QTest::keyClick(w.txtField[0], Qt::Key_N, Qt::ControlModifier); }},
        {"Open", [&] { openList("Friends.lst"); }},
        {"Close", [&] { w.menuClose->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openList("Friends.lst");
        choose("Ann");
        w.txtField[2]->setFocus();
        typeText(w.txtField[2], QStringLiteral("42"));
        ASSERT_TRUE(w.lblFieldsNotSaved->isVisible());
        told();
        c.run();
        EXPECT_EQ(status(), lost);
        const Told t = told();
        EXPECT_EQ(t.count, 1);
        EXPECT_EQ(t.last, lost);
    }
    // Nothing typed, nothing said; typing saved first is not lost.
    openList("Friends.lst");
    choose("Ann");
    choose("Bob");
    EXPECT_EQ(status(), "");
    w.txtField[2]->setFocus();
    typeText(w.txtField[2], QStringLiteral("43"));
    QTest::keyClick(w.txtField[2], Qt::Key_S, Qt::ControlModifier);
    choose("Carol");
    EXPECT_EQ(status(), "");
}

// Refilling a box never makes a name current that nobody chose: a screen reader would speak it.
TEST_F(Outcomes, NoFalseNameWhileABoxIsFilled) {
    QStringList shown;
    const auto watch = [&](QComboBox* box) {
        QObject::connect(box, &QComboBox::currentTextChanged, &w,
                         [&shown](const QString& t) { shown << t; });
        QObject::connect(box->lineEdit(), &QLineEdit::textChanged, &w,
                         [&shown](const QString& t) { shown << t; });
    };
    watch(w.cmbName);
    watch(w.cmbAlias);
    choose("Carol");
    shown.clear();
    QTest::keyClick(w.cmbName, Qt::Key_F3); // Delete Name
    EXPECT_FALSE(shown.contains(QStringLiteral("Ann"))) << shown.join(u'|').toStdString();
    EXPECT_EQ(w.cmbName->currentText(), "");
    w.menuUndo->trigger();
    shown.clear();
    w.menuRedo->trigger();
    EXPECT_FALSE(shown.contains(QStringLiteral("Ann"))) << shown.join(u'|').toStdString();

    choose("Ann");
    w.cmbAlias->setFocus();
    QTest::keyClick(w.cmbAlias, Qt::Key_Down);
    QTest::keyClick(w.cmbAlias, Qt::Key_Down);
    ASSERT_EQ(w.cmbAlias->currentText(), "nan");
    shown.clear();
    QTest::keyClick(w.cmbAlias, Qt::Key_F7); // Delete Alias
    EXPECT_FALSE(shown.contains(QStringLiteral("annie"))) << shown.join(u'|').toStdString();
    EXPECT_EQ(w.cmbAlias->currentText(), "");
}

// A held Ctrl+Z undoes the field's typing and stops there; the next press of its own undoes
// the list's last step, and says so.
TEST_F(Outcomes, AHeldUndoKeyNeverTakesAListStep) {
    choose("Ann");
    w.cmbAlias->lineEdit()->setFocus();
    typeText(w.cmbAlias->lineEdit(), QStringLiteral("bee"));
    QTest::keyClick(w.cmbAlias->lineEdit(), Qt::Key_F6);
    ASSERT_EQ(status(), tx("Alias added"));
    const std::string added = quorlyn::testing::readBytes(path);
    w.txtField[1]->setFocus();
    QTest::keyClicks(w.txtField[1], "xy");
    // Held: one press, then the key's repeats.
    const auto key = [&](bool repeat) {
        QTest::simulateEvent(w.txtField[1], true, Qt::Key_Z, Qt::ControlModifier, QString(),
                             repeat);
        QTest::simulateEvent(w.txtField[1], false, Qt::Key_Z, Qt::ControlModifier, QString(),
                             repeat);
    };
    key(false);
    for (int i = 0; i < 8; ++i)
        key(true);
    EXPECT_EQ(w.txtField[1]->text(), "");
    EXPECT_TRUE(quorlyn::testing::readBytes(path) == added) << "a held key undid a list step";
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    QTest::qWait(150); // a hand's press, not the key's repeat
    key(false);
    EXPECT_EQ(status(), tx("Undone: %1").arg(tx("Add Alias")));
    EXPECT_FALSE(quorlyn::testing::readBytes(path) == added);
}

} // namespace
} // namespace quorlyn::ui

namespace quorlyn::ui {
namespace {

// The program in LANGUAGE while the object lives ("" for English), its numbers as there too.
class Speaking {
  public:
    explicit Speaking(const QString& language) {
        programTranslation().load(language.isEmpty() ? QStringList{} : QStringList{language});
        programTranslation().install();
        QLocale::setDefault(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                               : QLocale(language));
    }
    ~Speaking() {
        programTranslation().load({});
        programTranslation().install();
        QLocale::setDefault(QLocale::system());
    }
};

// In every language, every outcome with a long path shows its words whole at the window's
// designed width: its paths give way, or the line takes a second line.
TEST(StatusWordsInEveryLanguage, TheWordsAroundAPathShowWhole) {
    quorlyn::testing::TempDir dir;
    const std::string path = "/home/someone/" + std::string(90, 'f') + "/Friends.lst";
    std::vector<Outcome> outcomes;
    for (int h = static_cast<int>(Happened::Nothing) + 1;
         h <= static_cast<int>(Happened::TypedFieldsDropped); ++h) {
        Outcome o = Outcome::about(static_cast<Happened>(h), path);
        o.fault = Fault::system(ENOENT);
        o.detail = h == static_cast<int>(Happened::SavedWhatWasRead) ? path : "Ann";
        o.count = 11003;
        o.column = 1;
        o.character = U'\u65e5';
        outcomes.push_back(o);
        o.fault = Fault::of(FaultKind::LinkElsewhere); // the longest reason
        outcomes.push_back(o);
    }
    for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr"),
                                    QStringLiteral("es")}) {
        SCOPED_TRACE(language.toStdString());
        const Speaking speaking(language);
        frmMain w{FileContext(dir.str())};
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QFontMetrics font = w.statusLine->fontMetrics();
        const int width = w.statusLine->contentsRect().width();
        for (const Outcome& o : outcomes) {
            const StatusWords words = outcomeWords(o);
            const QStringList lines = statusLines(words, font, width);
            const QString shown = lines.join(u' ');
            for (const QString& line : lines)
                EXPECT_LE(font.horizontalAdvance(line), width) << line.toStdString();
            // The words outside the paths, each whole.
            QString outside = words.text;
            for (auto it = words.paths.rbegin(); it != words.paths.rend(); ++it)
                outside.replace(it->first, it->second, u' ');
            for (const QString& word : outside.split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(shown.contains(word))
                    << "\"" << word.toStdString() << "\" cut from " << words.text.toStdString()
                    << " shown as " << lines.join(u'|').toStdString();
            // A line of one path shows the file's own name.
            if (words.paths.size() == 1 && lines.size() == 1) {
                EXPECT_TRUE(shown.contains(QStringLiteral("Friends.lst"))) << shown.toStdString();
            }
        }
    }
}

// Counts and line numbers shown are written as the user's locale writes them; the file is
// the same in every language.
TEST(StatusWordsInEveryLanguage, NumbersFollowTheLocale) {
    Outcome o = Outcome::about(Happened::UnusableLayoutRecord, "/l/Friends.lst");
    o.count = 11003;
    const std::pair<const char*, QString> expected[] = {
        {"", QStringLiteral("11,003")}, {"de", QStringLiteral("11.003")},
        {"es", QLocale(QStringLiteral("es")).toString(11003)},
        {"fr", QLocale(QStringLiteral("fr")).toString(11003)}};
    for (const auto& [language, figure] : expected) {
        SCOPED_TRACE(language);
        const Speaking speaking(QString::fromLatin1(language));
        EXPECT_TRUE(outcomeText(o).contains(figure)) << outcomeText(o).toStdString();
        EXPECT_FALSE(outcomeText(o).contains(QStringLiteral("11003"))) << outcomeText(o).toStdString();
    }
}

} // namespace
} // namespace quorlyn::ui
