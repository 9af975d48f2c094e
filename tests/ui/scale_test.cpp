// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a desktop font larger than the usual: scaled as a whole, fonts and sizes.
#include "everywindow.h"
#include "ui/application.h"
#include "ui/units.h"
#include "uitest.h"

#include <QMap>

#include <cmath>

namespace quorlyn::ui {
namespace {

// Checks the window scale at two levels: the number worked out from a desktop font's point size,
// and what that number does to real windows. For the second, shapes() visits the windows and
// records their measurements, once at the designed scale and once at 15/11, and the two maps are
// compared name by name. The scale and the application font outlast each call, so both are set
// before shapes() runs and put back afterwards.
TEST(WindowScale, FollowsADesktopFontLargerThanTheUsual) {
    const struct {
        // Sizes up to 11 points, 0 included, give 1.0, never a reduction; above that the scale is
        // points / 11, so 22 gives 2.0.
        double points, scale;
    } cases[] = {{0, 1.0},  {7.5, 1.0},      {9, 1.0},        {10, 1.0},
                 {11, 1.0}, {12, 12.0 / 11}, {15, 15.0 / 11}, {22, 2.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(windowScaleForDesktopFont(c.points), c.scale) << c.points << " pt";
}

// Each window's size, and each control's place and size, by window and control name.
struct Shape {
    QSize size;
    double points = 0;
    QMap<QString, QRect> controls;
};
QMap<QString, Shape> shapes() {
    QMap<QString, Shape> out;
    quorlyn::testing::EveryWindow all;
    all.forEach([&](QWidget* window, const std::string& name) {
        Shape& s = out[QString::fromStdString(name)];
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
        s.size = window == all.main.get() && client ? client->minimumSize() : window->size();
        s.points = window->font().pointSizeF();
        // findChildren() goes down through all levels; only named controls directly under the
        // window or its client are kept, with geometry() relative to that parent.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && w->window() == window && w->parentWidget() &&
                (w->parentWidget() == window || w->parentWidget() == client))
                s.controls[w->objectName()] = w->geometry();
    });
    return out;
}

// Within the pixel that rounding each edge on its own may cost.
void expectScaled(int got, int designed, double scale, const QString& what) {
    // A designed 100 at 15/11 is 136.36, so 135 to 137 pass.
    EXPECT_LE(std::abs(got - designed * scale), 1.5) << what.toStdString();
}

TEST(WindowScale, EveryWindowIsScaledAsAWhole) {
    const QMap<QString, Shape> designed = shapes();
    constexpr double scale = 15.0 / 11;
    setWindowScale(scale);
    QApplication::setFont(windowFont());
    const QMap<QString, Shape> scaled = shapes();
    // Put back before the first assertion: a failed ASSERT leaves the test at once and would hand
    // the scale on to later tests.
    setWindowScale(1.0);
    QApplication::setFont(windowFont());

    ASSERT_EQ(scaled.keys(), designed.keys());
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        const Shape& d = it.value();
        const Shape& s = scaled[it.key()];
        expectScaled(s.size.width(), d.size.width(), scale, it.key() + QStringLiteral(" width"));
        expectScaled(s.size.height(), d.size.height(), scale, it.key() + QStringLiteral(" height"));
        EXPECT_NEAR(s.points, d.points * scale, 0.01) << it.key().toStdString();
        EXPECT_EQ(s.controls.keys(), d.controls.keys()) << it.key().toStdString();
        for (auto c = d.controls.cbegin(); c != d.controls.cend(); ++c) {
            const QRect g = s.controls.value(c.key());
            const QString what = it.key() + QStringLiteral(": ") + c.key();
            expectScaled(g.left(), c.value().left(), scale, what + QStringLiteral(" left"));
            expectScaled(g.top(), c.value().top(), scale, what + QStringLiteral(" top"));
            expectScaled(g.width(), c.value().width(), scale, what + QStringLiteral(" width"));
            expectScaled(g.height(), c.value().height(), scale, what + QStringLiteral(" height"));
        }
    }
}

} // namespace
} // namespace quorlyn::ui
