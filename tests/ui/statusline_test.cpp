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
    EXPECT_EQ(w.statusLine->text(), "");
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(w.statusLine->text(), "");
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

// At the designed width a long path gives way in its middle; the reason stays whole, and the
// tooltip keeps the whole line.
TEST(StatusLine, ALongPathGivesWayToTheReason) {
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
    // What the line says before the path, and after it (the reason, as the language puts it).
    const QString before = line.left(line.indexOf(path));
    const QString after = line.mid(line.indexOf(path) + path.size());
    EXPECT_EQ(w.statusLine->toolTip(), line);

    const QFontMetrics font = w.statusLine->fontMetrics();
    // The window's own width, or, where the system's reason is long in the messages' language,
    // what leaves the shortened path some room beside the whole reason.
    const int width = std::max(
        w.statusLine->contentsRect().width(),
        font.horizontalAdvance(before + QStringLiteral("/tmp\u2026/Friends.lst") + after));
    ASSERT_GT(font.horizontalAdvance(line), width) << "the line would fit whole";
    const QString shown = elideStatusLine(line, font, width);
    EXPECT_LE(font.horizontalAdvance(shown), width);
    EXPECT_TRUE(shown.startsWith(before + u'/')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".lst") + after)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();

    // Wider, the file's name stays whole while its folders give way.
    const QString wider = elideStatusLine(line, font, width + 60);
    EXPECT_TRUE(wider.endsWith(QStringLiteral("/Friends.lst") + after)) << wider.toStdString();
    EXPECT_TRUE(wider.contains(QChar(0x2026))) << wider.toStdString();

    // Narrower, with no room for the path, the words before it give way as well; a reason
    // too long for the line keeps its end. Without a path the words before the first ": "
    // give way, unless the rest is too long itself, which is then cut at its end. A line that
    // fits stays as it is.
    const QString saveLine =
        QStringLiteral("Could not save /tmp/a/Friends.lst: the file ends early");
    const QString reasonOnly = QStringLiteral(": the file ends early");
    const QString narrow = elideStatusLine(
        saveLine, font, font.horizontalAdvance(reasonOnly + QStringLiteral("Could n\u2026")));
    EXPECT_TRUE(narrow.startsWith(u"Could")) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026) + reasonOnly)) << narrow.toStdString();
    const QString layout = QStringLiteral("Field #3 Textbox Size: 'abc' is not a number");
    const QString layoutShown = elideStatusLine(
        layout, font,
        font.horizontalAdvance(QStringLiteral("Field #\u2026: 'abc' is not a number")));
    EXPECT_TRUE(layoutShown.startsWith(u"Field #")) << layoutShown.toStdString();
    EXPECT_TRUE(layoutShown.endsWith(QChar(0x2026) + QStringLiteral(": 'abc' is not a number")))
        << layoutShown.toStdString();
    const QString fits = QStringLiteral("Could not print: no default printer is set");
    EXPECT_EQ(elideStatusLine(fits, font, font.horizontalAdvance(fits)), fits);
    const QString longReason = QStringLiteral("Could not read /a/b.lst: ") + QString(200, u'y');
    const QString end = elideStatusLine(longReason, font, 200);
    EXPECT_LE(font.horizontalAdvance(end), 200);
    EXPECT_TRUE(end.startsWith(QChar(0x2026)) && longReason.endsWith(end.mid(1)))
        << end.toStdString();
    const QString noPath =
        QStringLiteral("Fields not saved: no name of the list is chosen ") + QString(200, u'x');
    const QString cut = elideStatusLine(noPath, font, 200);
    EXPECT_LE(font.horizontalAdvance(cut), 200);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)) && noPath.startsWith(cut.chopped(1)))
        << cut.toStdString();
}

} // namespace
} // namespace quorlyn::ui
