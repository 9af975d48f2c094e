// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a light and a dark desktop theme: every text they show reads on what it
// is drawn on, measured in the window as drawn.
#include "app/contrast.h"
#include "everywindow.h"
#include "uitest.h"

#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>

namespace quorlyn::ui {
namespace {

// A dark theme's colors, as a desktop's dark theme gives them to the toolkit.
QPalette darkTheme() {
    QPalette p;
    const QColor face(0x35, 0x35, 0x35), text(0xED, 0xED, 0xED), dim(0x8B, 0x8E, 0x8F);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(0x48, 0x48, 0x48));
    p.setColor(QPalette::Dark, QColor(0x1B, 0x1B, 0x1B));
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

// The desktop's theme while the object lives; the windows made meanwhile are made in it.
class Theme {
  public:
    explicit Theme(const QPalette& p) : before_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~Theme() { QApplication::setPalette(before_); }
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

  private:
    QPalette before_;
};

Rgb rgb(QRgb c) {
    return {qRed(c), qGreen(c), qBlue(c)};
}

// The strongest contrast of any pixel of the area to the area's most common color (what the
// text is drawn on): the letters' full color where they have one.
double inkContrast(const QImage& img, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[img.pixel(x, y) | 0xFF000000u];
    QRgb back = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(rgb(it.key()), rgb(back)));
    return best;
}

// Where each text control of a window draws its text, with the text it shows.
struct TextArea {
    QString name;
    QRect area; // in the window
};
std::vector<TextArea> textAreas(QWidget* window) {
    std::vector<TextArea> out;
    const auto inWindow = [window](QWidget* w, QRect r) {
        return QRect(w->mapTo(window, r.topLeft()), r.size());
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // The color guide's swatches show their numbers in the palette's own caption colors.
            if (l->text().isEmpty() || l->objectName().startsWith(QLatin1String("lblColor")))
                continue;
            out.push_back({l->objectName(), inWindow(l, l->contentsRect())});
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text().isEmpty() || !e->isEnabled()) continue;
            // Inside the frame, which the theme draws in its own colors. A box's own box has
            // its name.
            const QString name =
                e->objectName().isEmpty() ? e->parentWidget()->objectName() : e->objectName();
            out.push_back({name, inWindow(e, e->rect().adjusted(4, 4, -4, -4))});
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            out.push_back({c->objectName(), inWindow(c, c->style()->subElementRect(
                                                            QStyle::SE_CheckBoxContents, &o, c))});
        }
    }
    return out;
}

void expectReadable(const char* theme) {
    quorlyn::testing::EveryWindow all("Éloïse Brontë", "emmy", {"Nick", "31"});
    // A new list, as New makes it, with texts in its boxes.
    all.main->txtField[2]->setText(QStringLiteral("Height"));
    all.forEach([&](QWidget* window, const std::string& name) {
        // A selection shows in the theme's own highlight colors, and a text cursor would stand
        // in for the letters.
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            e->deselect();
        if (QWidget* f = window->focusWidget()) f->clearFocus();
        const QImage img = window->grab().toImage();
        for (const TextArea& t : textAreas(window)) {
            EXPECT_GE(inkContrast(img, t.area), kReadableContrast)
                << theme << " theme, " << name << ": " << t.name.toStdString();
        }
    });
}

TEST(Theme, EveryTextReadsInALightTheme) {
    expectReadable("light");
}

TEST(Theme, EveryTextReadsInADarkTheme) {
    Theme dark(darkTheme());
    expectReadable("dark");
}

TEST(Theme, AListsOwnColorsAreKeptInADarkTheme) {
    Theme dark(darkTheme());
    quorlyn::testing::EveryWindow all;
    frmMain& w = *all.main;
    // Pale grey text on white, as the list sets it: the list's choice, shown as it is.
    w.state().colors.textboxBack = 0x00FFFFFF;
    w.state().colors.textboxText = 0x00E0E0E0;
    w.state().colors.labelBack = 0x00000080;
    w.state().colors.labelText = 0x0000FFFF;
    w.render();
    EXPECT_EQ(w.txtField[0]->palette().color(QPalette::Text), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(w.txtField[0]->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(w.lblField[0]->palette().color(QPalette::Window), QColor(0x80, 0, 0));
    EXPECT_EQ(w.lblField[0]->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
    // The theme's own pair on the labels (button face and text) stays the theme's too.
    w.state().colors.labelBack = static_cast<std::int32_t>(0x8000000F);
    w.state().colors.labelText = static_cast<std::int32_t>(0x80000012);
    w.render();
    EXPECT_EQ(w.lblField[0]->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(w.lblField[0]->palette().color(QPalette::WindowText), QColor(0xED, 0xED, 0xED));
}

} // namespace
} // namespace quorlyn::ui
