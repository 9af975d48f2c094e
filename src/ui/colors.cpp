// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colors.h"

#include "app/contrast.h"

#include <QApplication>

#include <algorithm>

namespace quorlyn::ui {
namespace {

bool isSystem(std::int32_t color) {
    return (static_cast<std::uint32_t>(color) & 0x80000000u) != 0;
}

Rgb rgb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

// A color as it shows on `back`: a translucent one (a theme's dimmed text) blended in.
Rgb shownOn(const QColor& c, const QColor& back) {
    const double a = c.alphaF();
    const auto blend = [a](int over, int under) {
        return static_cast<int>(over * a + under * (1.0 - a) + 0.5);
    };
    return {blend(c.red(), back.red()), blend(c.green(), back.green()),
            blend(c.blue(), back.blue())};
}

// `color` where it reads with `minimum` on `back`; otherwise fitted, to more where the minimum
// is the readable one (see kFittedContrast).
QColor fitted(const QColor& color, const QColor& back, double minimum) {
    const Rgb shown = shownOn(color, back);
    if (contrastRatio(shown, rgb(back)) >= minimum) return color;
    const Rgb readable =
        readableOn(shown, rgb(back), minimum >= kReadableContrast ? kFittedContrast : minimum);
    if (readable == shown) return color;
    return QColor(readable.red, readable.green, readable.blue);
}

// Sets `role` of each color group to the theme's, fitted to `back`. A dimmed text (disabled)
// keeps the contrast the theme gives it on the theme's own background, at most the readable
// one: it stays dimmer than the text beside it, as the theme has it.
void fitThemeText(QPalette& p, QPalette::ColorRole role, QPalette::ColorRole themeBack,
                  const QColor& back) {
    const QPalette theme = QApplication::palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = theme.color(g, role);
        double minimum = kReadableContrast;
        if (g == QPalette::Disabled) {
            const QColor own = theme.color(g, themeBack);
            minimum = std::min(minimum, contrastRatio(shownOn(text, own), rgb(own)));
        }
        p.setColor(g, role, fitted(text, back, minimum));
    }
}

struct Pair {
    QColor back;
    QColor text;
};

// A system color against a color of the list's: the system one is fitted.
Pair fittedPair(std::int32_t back, std::int32_t text) {
    Pair p{toQColor(back), toQColor(text)};
    if (isSystem(text) && !isSystem(back))
        p.text = fitted(p.text, p.back, kReadableContrast);
    else if (isSystem(back) && !isSystem(text))
        p.back = fitted(p.back, p.text, kReadableContrast);
    return p;
}

} // namespace

// Turns list colors into Qt colors and puts them into the palettes of widgets. With the top bit
// set, the low byte picks a role of the application's palette, and an index not listed gives the
// Window color; otherwise the value holds the color itself. The palette is read at each call, so a
// color already set on a widget stays as it was resolved then.
QColor toQColor(std::int32_t color) {
    const auto v = static_cast<std::uint32_t>(color);
    if (v & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (v & 0xFFu) {
        case 0x05:
            return p.color(QPalette::Base); // window
        case 0x08:
            return p.color(QPalette::Text); // window text
        case 0x0F:
            return p.color(QPalette::Button); // button face
        case 0x12:
            return p.color(QPalette::ButtonText); // button text
        case 0x10:
            return p.color(QPalette::Dark); // button shadow
        case 0x14:
            return p.color(QPalette::Light); // button highlight
        case 0x0D:
            return p.color(QPalette::Highlight);
        case 0x0E:
            return p.color(QPalette::HighlightedText);
        case 0x11:
            return p.color(QPalette::Disabled, QPalette::Text);
        case 0x18:
            return p.color(QPalette::ToolTipBase);
        case 0x17:
            return p.color(QPalette::ToolTipText);
        default:
            return p.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QColor readableColor(std::int32_t color, const QColor& back) {
    const QColor c = toQColor(color);
    return isSystem(color) ? fitted(c, back, kReadableContrast) : c;
}

namespace {
// BACK and TEXT, fitted to each other, as the palette's roles BACKROLE and TEXTROLE.
void paintPair(QWidget* w, QPalette::ColorRole backRole, QPalette::ColorRole textRole,
               std::int32_t back, std::int32_t text) {
    const Pair c = fittedPair(back, text);
    QPalette p = w->palette();
    p.setColor(backRole, c.back);
    p.setColor(textRole, c.text);
    w->setPalette(p);
}
} // namespace

void paintLabel(QWidget* w, std::int32_t back, std::int32_t text) {
    w->setAutoFillBackground(true);
    paintPair(w, QPalette::Window, QPalette::WindowText, back, text);
}

void paintTextBox(QWidget* w, std::int32_t back, std::int32_t text) {
    paintPair(w, QPalette::Base, QPalette::Text, back, text);
}

void paintBackground(QWidget* w, std::int32_t back) {
    const QColor b = toQColor(back);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, b);
    if (!isSystem(back)) fitThemeText(p, QPalette::WindowText, QPalette::Window, b);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace quorlyn::ui
