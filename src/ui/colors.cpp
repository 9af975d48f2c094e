// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colors.h"

#include <QApplication>

namespace quorlyn::ui {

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

void paintLabel(QWidget* w, std::int32_t back, std::int32_t text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(back));
    p.setColor(QPalette::WindowText, toQColor(text));
    // Without this a plain label would not fill its ground, and the back color would not show.
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

void paintTextBox(QWidget* w, std::int32_t back, std::int32_t text) {
    QPalette p = w->palette();
    // A text box fills its own ground with Base, so it needs no auto fill.
    p.setColor(QPalette::Base, toQColor(back));
    p.setColor(QPalette::Text, toQColor(text));
    w->setPalette(p);
}

void paintBackground(QWidget* w, std::int32_t back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(back));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace quorlyn::ui
