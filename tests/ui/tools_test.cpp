#include "ui/widgetsurface.h"

#include "uitest.h"

#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace quorlyn::ui {
namespace {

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
    while (columns(s, t) <= n) t += ch;
    return t;
}
QString atMost(const WidgetSurface& s, QChar ch, double n) {
    QString t;
    while (columns(s, t + ch) <= n) t += ch;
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

} // namespace
} // namespace quorlyn::ui
