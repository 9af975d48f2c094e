// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgetsurface.h"

#include "app/mainwindowstate.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmlistinfo.h"
#include "ui/frmmain.h"
#include "ui/frmsearch.h"
#include "uitest.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::tx;

using textcolor::Black;
using textcolor::Blue;

// How wide a text is on the surface, in columns of its font.
double columns(const WidgetSurface& s, const QString& text) {
    const QFontMetricsF fm(s.font());
    return fm.horizontalAdvance(text) / fm.averageCharWidth();
}

// The shortest run of ch wider than n columns, and the longest one that is not.
QString widerThan(const WidgetSurface& s, QChar ch, double n) {
    QString t(ch);
    while (columns(s, t) <= n)
        t += ch;
    return t;
}
QString atMost(const WidgetSurface& s, QChar ch, double n) {
    QString t;
    while (columns(s, t + ch) <= n)
        t += ch;
    return t;
}

TEST(WidgetSurface, TabComparesTheGlyphsWithTheColumnStart) {
    WidgetSurface s;
    // Column 17 starts 16 average widths from the edge; wide glyphs get there in fewer letters.
    const QString wide = widerThan(s, 'W', 16);
    const QString narrow = atMost(s, 'i', 16);
    ASSERT_FALSE(narrow.isEmpty());

    s.write(wide.toStdString());
    s.tabTo(17);
    s.write("a");
    s.newLine();
    s.write(narrow.toStdString());
    s.tabTo(17);
    s.write("b");

    ASSERT_EQ(s.runs().size(), 4u);
    EXPECT_EQ(s.runs()[1], (TextRun{1, 17.0, Black, "a"}));
    EXPECT_EQ(s.runs()[3], (TextRun{2, 17.0, Black, "b"}));
    EXPECT_NEAR(s.runs()[2].column, 1.0, 1e-12);
}

// The bounding box of the pixels that are neither white nor a shade of grey close to it.
QRect bluePixels(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 128 && c.red() < 100 && c.green() < 100) box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(WidgetSurface, PaintsRunsInTheirColumnsLinesAndColors) {
    WidgetSurface s;
    s.resize(300, 120);
    QPalette pal = s.palette();
    pal.setColor(QPalette::Window, Qt::white);
    s.setPalette(pal);
    s.setAutoFillBackground(true);

    s.write("first line");
    s.newLine();
    s.write("Name=");
    s.setColor(Blue);
    s.write("Bob");
    const QRect blue = bluePixels(s.grab().toImage());
    ASSERT_TRUE(blue.isValid());
    const double startX = s.runs().back().column - 1.0;
    EXPECT_NEAR(blue.left(), startX * s.columnWidth(), 2.0);
    EXPECT_GE(blue.top(), s.lineHeight());
    EXPECT_LT(blue.bottom(), 2 * s.lineHeight());

    // clear erases what was drawn; the next text starts at the top left in the color set last.
    s.clear();
    s.write("Bob");
    const QRect after = bluePixels(s.grab().toImage());
    ASSERT_TRUE(after.isValid());
    EXPECT_LT(after.left(), 3);
    EXPECT_LT(after.bottom(), s.lineHeight());
}

// A run wider than the surface is painted as far as it shows, and the same whatever its
// length past the edge; the run keeps the whole text, and what follows it on its line stays
// past the edge.
TEST(WidgetSurface, ARunPastTheRightEdgeShowsTheSameWhateverItsLength) {
    auto painted = [](const std::string& text) {
        WidgetSurface s;
        s.resize(200, 40);
        QPalette pal = s.palette();
        pal.setColor(QPalette::Window, Qt::white);
        s.setPalette(pal);
        s.setAutoFillBackground(true);
        s.write("Name=");
        s.write(text);
        s.tabTo(5);
        s.write("next line");
        EXPECT_TRUE(s.runs()[1].text == text);
        EXPECT_EQ(s.runs().back().line, 1);
        return s.grab().toImage();
    };
    std::string longer;
    for (int i = 0; longer.size() < 1'000'000; ++i)
        longer += "Wilhelmina " + std::to_string(i) + " ";
    const std::string shorter = longer.substr(0, 200);
    EXPECT_EQ(painted(longer), painted(shorter));
}

TEST(WidgetSurface, ClickOnTheSurfaceIsReported) {
    WidgetSurface s;
    s.resize(100, 50);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    QSignalSpy spy(&s, &WidgetSurface::clicked);
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&s, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
}

// A main window showing the list Friends, saved with default captions in a directory that
// dir.dat names.
class ToolWindows : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    std::string directory = withSeparator(dir.str());
    frmMain w{FileContext(dir.str())};
    ListData list;

    void SetUp() override {
        for (int k = 1; k <= kFieldCount; ++k)
            list.layout(k).fieldName = kDefaultCaptions[k - 1];
        list.slot(2).name = "Sam";
        list.slot(2).setField(5, "Sam");
        list.slot(2).setAlias(1, "Sammy");
        list.slot(2).setAlias(4, "Sam");
        list.slot(6).name = "Tom";
        store();
        ASSERT_TRUE(writeWorkingDirectory(ctx, directory));
        w.state().setListName("Friends");
        w.render();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    void store() { ASSERT_TRUE(saveList(ctx, directory + "Friends.lst", list)); }

    template <typename T> T* open(QAction* menuItem) {
        return quorlyn::testing::openFromMenu<T>(w, menuItem);
    }
    // Lets closed windows go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

std::vector<std::string> texts(const WidgetSurface* s) {
    std::vector<std::string> out;
    for (const TextRun& r : s->runs())
        out.push_back(r.text);
    return out;
}

TEST_F(ToolWindows, SearchByTypingAndEnter) {
    auto* f = open<frmSearch>(w.menuSearch);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), tx("quorlyn::ui::frmSearch", "Search"));
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->size(), QSize(394, 183));
    EXPECT_EQ(f->lblSearch->text(), tx("Enter a word..."));
    EXPECT_EQ(f->lblSearch->geometry(), QRect(280, 8, 105, 17));
    EXPECT_EQ(f->txtSearch->geometry(), QRect(280, 32, 105, 19));
    EXPECT_EQ(f->cmdSearch->geometry(), QRect(280, 56, 49, 33));
    EXPECT_EQ(f->cmdDone->geometry(), QRect(336, 56, 49, 33));
    EXPECT_EQ(f->Line1->geometry().left(), 272);
    EXPECT_EQ(f->surface->geometry(), QRect(0, 0, 272, 183));
    EXPECT_TRUE(f->cmdSearch->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), f->txtSearch);

    quorlyn::testing::typeText(f->txtSearch, "Sam");
    QTest::keyClick(f->txtSearch, Qt::Key_Return);
    const std::string name = tx("Name=").toStdString();
    const std::string alias = tx("Alias=").toStdString();
    const std::vector<std::string> hits = {name, "Sam",                       // name
                                           name, "Sam", "Email", "=",  "Sam", // field 5
                                           name, "Sam", alias,   "Sam"};      // alias 4
    EXPECT_EQ(texts(f->surface), hits);
    EXPECT_EQ(f->surface->runs()[1].color, textcolor::Blue);
    EXPECT_EQ(f->surface->runs()[4].color, textcolor::Black);
    EXPECT_EQ(f->surface->runs().back().line, 2);
    EXPECT_EQ(f->surface->runs()[4].column, 30.0);
    EXPECT_EQ(f->txtSearch->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f->txtSearch);

    // A double quote cannot be in a list, so it cannot be searched for either.
    quorlyn::testing::typeText(f->txtSearch, "a\"b");
    EXPECT_EQ(f->txtSearch->text(), "ab");
    f->txtSearch->clear();

    // A list that cannot be read leaves the drawing; the box is emptied all the same.
    w.state().setListName("Unsaved");
    quorlyn::testing::typeText(f->txtSearch, "Tom");
    QTest::mouseClick(f->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(texts(f->surface), hits);
    EXPECT_EQ(f->txtSearch->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f->txtSearch);
}

TEST_F(ToolWindows, SearchResultsStopAtLine1AndTheBottom) {
    const std::string longName(60, 'W');
    for (int i = 1; i <= kSlotCount; ++i) {
        list.slot(i).name = longName;
        list.slot(i).setAlias(1, "hit");
    }
    store();
    auto* f = open<frmSearch>(w.menuSearch);
    ASSERT_NE(f, nullptr);
    quorlyn::testing::typeText(f->txtSearch, "hit");
    QTest::keyClick(f->txtSearch, Qt::Key_Return);
    // Each hit takes two lines: the name reaches past column 30. What would start below the
    // bottom is not kept; the last line kept is the one the bottom cuts through.
    const auto& runs = f->surface->runs();
    ASSERT_GT(runs.size(), 4u);
    EXPECT_EQ(runs[2].text, "Alias=");
    EXPECT_EQ(runs[2].line, 1);
    EXPECT_EQ(runs[4].line, 2);
    EXPECT_EQ(runs.back().line, (f->surface->height() - 1) / f->surface->lineHeight());

    // Right of Line1, below the buttons, the window stays white.
    const QImage img = f->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    for (int y = 100; y < f->height(); ++y)
        for (int x = f->Line1->geometry().right() + 1; x < f->width(); ++x)
            ASSERT_EQ(img.pixelColor(int(x * dpr), int(y * dpr)), QColor(Qt::white))
                << x << "," << y;
}

TEST_F(ToolWindows, SearchWindowIsRaisedWhileOpenAndFreshAfterDone) {
    auto* f = open<frmSearch>(w.menuSearch);
    ASSERT_NE(f, nullptr);
    quorlyn::testing::typeText(f->txtSearch, "Tom");
    QTest::keyClick(f->txtSearch, Qt::Key_Return);
    quorlyn::testing::typeText(f->txtSearch, "half");
    ASSERT_EQ(f->surface->runs().size(), 2u);

    EXPECT_EQ(open<frmSearch>(w.menuSearch), f);
    EXPECT_EQ(f->surface->runs().size(), 2u);
    EXPECT_EQ(f->txtSearch->text(), "half");

    QTest::mouseClick(f->cmdDone, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmSearch>(), nullptr);
    auto* again = open<frmSearch>(w.menuSearch);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->surface->runs().empty());
    EXPECT_EQ(again->txtSearch->text(), "");

    // Escape ends it too, and it is discarded the same way.
    QTest::keyClick(again->txtSearch, Qt::Key_Escape);
    settle();
    EXPECT_EQ(w.openWindow<frmSearch>(), nullptr);
}

TEST_F(ToolWindows, ListInfoCountsOnceWhenItOpens) {
    auto* f = open<frmListInfo>(w.menuListInfo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), tx("List Info"));
    EXPECT_EQ(f->size(), QSize(145, 113));
    const char* captions[] = {"List Name", "# of Names", "# of Alias'"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f->lblStats[i]->text(), tx("quorlyn::ui::frmListInfo", captions[i]));
        EXPECT_EQ(f->lblStats[i]->geometry(), QRect(8, 8 + 24 * i, 65, 17));
        EXPECT_EQ(f->lblShow[i]->geometry(), QRect(80, 8 + 24 * i, 57, 17));
    }
    EXPECT_EQ(f->cmdOK->geometry(), QRect(40, 80, 65, 25));
    EXPECT_TRUE(f->cmdOK->geometry().bottom() < f->height());
    EXPECT_EQ(f->lblShow[0]->text(), "Friends");
    EXPECT_EQ(f->lblShow[1]->text(), "2");
    EXPECT_EQ(f->lblShow[2]->text(), "2");

    // New names in the file change nothing while the window stays open...
    list.slot(9).name = "Una";
    list.slot(9).setAlias(1, "U");
    store();
    EXPECT_EQ(open<frmListInfo>(w.menuListInfo), f);
    EXPECT_EQ(f->lblShow[1]->text(), "2");
    EXPECT_EQ(f->lblShow[2]->text(), "2");

    // ...until it is closed with OK and opened again.
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmListInfo>(), nullptr);
    f = open<frmListInfo>(w.menuListInfo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblShow[1]->text(), "3");
    EXPECT_EQ(f->lblShow[2]->text(), "3");
}

TEST_F(ToolWindows, ListInfoOfAnUnreadableListShowsOnlyTheCaptions) {
    w.state().setListName("Unsaved");
    w.render();
    auto* f = open<frmListInfo>(w.menuListInfo);
    ASSERT_NE(f, nullptr);
    for (QLabel* l : f->lblShow)
        EXPECT_EQ(l->text(), "");
    EXPECT_EQ(f->lblStats[2]->text(), tx("# of Alias'"));
}

TEST_F(ToolWindows, ALongListNameIsElidedAndShownWholeInATooltip) {
    const std::string name = "A list with a rather long name";
    ASSERT_TRUE(saveList(ctx, directory + name + ".lst", list));
    w.state().setListName(name);
    w.render();
    auto* f = open<frmListInfo>(w.menuListInfo);
    ASSERT_NE(f, nullptr);
    const QString shown = f->lblShow[0]->text();
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_TRUE(QString::fromStdString(name).startsWith(shown.chopped(3)));
    EXPECT_LE(QFontMetrics(f->lblShow[0]->font()).horizontalAdvance(shown), f->lblShow[0]->width());
    EXPECT_EQ(f->lblShow[0]->toolTip().toStdString(), name);
}

TEST_F(ToolWindows, SaveAsTextWritesBesideTheListAndReportsAFailure) {
    ASSERT_TRUE(w.menuSaveAsText->isEnabled());
    w.menuSaveAsText->trigger();
    const std::string text = quorlyn::testing::readBytes(directory + "Friends.txt");
    EXPECT_NE(text.find("\"Sam \\  \\  \\  \\  \\ Sam \\  \\  \\  \\  \\ Sammy, Sam, \"\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(w.statusLine->text(), "");

    ::chmod((directory + "Friends.txt").c_str(), 0444);
    w.menuSaveAsText->trigger();
    EXPECT_TRUE(w.statusLine->text().startsWith(
        tx("Could not save %1: %2")
            .arg(QString::fromStdString(directory) + QStringLiteral("Friends.txt"), QString())))
        << w.statusLine->text().toStdString();
}

} // namespace
} // namespace quorlyn::ui
