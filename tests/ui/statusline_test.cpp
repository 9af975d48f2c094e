// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's status line says when a command cannot read the list, from the
// keyboard and from a tool window.
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/frmsearch.h"
#include "ui/statusline.h"
#include "uitest.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::openFromMenu;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;

TEST(StatusLine, ACommandThatCannotReadTheListSaysWhy) {
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QApplication::setActiveWindow(&w);

    // New, a name typed, F2: there is no file to add it to yet.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    w.cmbName->lineEdit()->setFocus();
    typeText(w.cmbName->lineEdit(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(w.statusLine->text(),
              tx("%1 is not saved yet: File, Save creates it").arg(QStringLiteral("List.lst")));
    EXPECT_TRUE(w.statusLine->isVisible());
    EXPECT_FALSE(quorlyn::testing::exists(dir / "List.lst"));

    // Save creates it and takes the line back; the name still in its box goes in now.
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.statusLine->text(), tx("Saved"));
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(w.statusLine->text(), tx("Name added"));
    EXPECT_EQ(loadList(FileContext(dir.str()), dir / "List.lst").data.slot(1).name, "Ann");

    // Deleted behind the program's back: Search finds nothing to search, and the main
    // window says why.
    std::filesystem::remove(dir / "List.lst");
    auto* search = openFromMenu<frmSearch>(w, w.menuSearch);
    ASSERT_NE(search, nullptr);
    typeText(search->txtSearch, "Ann");
    QTest::mouseClick(search->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(), tx("Could not read %1: %2")
                                        .arg(QString::fromStdString(dir / "List.lst"),
                                             QString::fromLocal8Bit(std::strerror(ENOENT))));
    delete search;
}

// At the designed width a long path gives way in its middle; the words around it stay whole,
// and the tooltip keeps the whole line.
TEST(StatusLine, ALongPathGivesWayToTheWords) {
    quorlyn::testing::TempDir dir;
    const std::string folder = dir / std::string(120, 'f');
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), folder + "/").ok);
    frmMain w{FileContext(dir.str())};
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    w.txtListName->setFocus();
    typeText(w.txtListName, "Friends");
    w.cmbName->lineEdit()->setFocus();
    typeText(w.cmbName->lineEdit(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    const QString path = QString::fromStdString(folder + "/Friends.lst");
    const QString line = w.statusLine->text();
    ASSERT_EQ(line,
              tx("Could not read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_EQ(w.statusLine->toolTip(), line);
    const QString before = line.left(line.indexOf(path));
    const QString after = line.mid(line.indexOf(path) + path.size());

    const QFontMetrics font = w.statusLine->fontMetrics();
    const StatusWords words = w.statusLine->words();
    const int width = font.horizontalAdvance(before + QStringLiteral("/tmp\u2026/Friends.lst") + after);
    const QStringList shown = statusLines(words, font, width);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_LE(font.horizontalAdvance(shown[0]), width);
    EXPECT_TRUE(shown[0].startsWith(before + u'/')) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("/Friends.lst") + after)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QChar(0x2026))) << shown[0].toStdString();

    // Narrower than the words alone, the line takes a second line: the words stay whole, the
    // path shortened to a line. A line that fits stays as it is.
    const int narrow = font.horizontalAdvance(before + after) * 2 / 3;
    const QStringList two = statusLines(words, font, narrow);
    EXPECT_GE(two.size(), 2);
    for (const QString& l : two)
        EXPECT_LE(font.horizontalAdvance(l), narrow) << l.toStdString();
    QString rest = two.join(u' ');
    for (const QString& word : (before + after).split(u' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(rest.contains(word)) << word.toStdString() << " in " << rest.toStdString();
    const StatusWords fits{QStringLiteral("Could not print: no default printer is set"), {}};
    EXPECT_EQ(statusLines(fits, font, font.horizontalAdvance(fits.text)), QStringList{fits.text});
    // A single word wider than the line is the only thing ever cut.
    const StatusWords oneWord{QString(200, u'y'), {}};
    const QStringList cut = statusLines(oneWord, font, 100);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_LE(font.horizontalAdvance(cut[0]), 100);
    EXPECT_TRUE(cut[0].endsWith(QChar(0x2026)));
}

// The shown window grows by a line while its status line needs two, and goes back after.
TEST(StatusLine, TheWindowMakesRoomForASecondLine) {
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int height = w.statusLine->height();
    w.state().status = Outcome::about(Happened::TypedFieldsDropped);
    w.state().status.detail = std::string(20, 'n') + " " + std::string(20, 'm') + " " +
                              std::string(20, 'o') + " " + std::string(20, 'p');
    w.render();
    QTest::qWait(50);
    EXPECT_GE(w.statusLine->shownLines().size(), 2);
    EXPECT_GT(w.statusLine->height(), height) << w.statusLine->width();
    w.state().status = {};
    w.render();
    QTest::qWait(50);
    EXPECT_EQ(w.statusLine->height(), height);
}

} // namespace
} // namespace quorlyn::ui
