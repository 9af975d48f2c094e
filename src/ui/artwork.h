// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own pictures: the icon of every window and the About window's logo.
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace quorlyn::ui {

// The icon drawn from its SVG at the sizes a desktop asks for.
QIcon programIcon();

// The logo at a size in logical pixels, sharp on a screen of the given pixel ratio, kept in
// its proportions and centred on a transparent ground.
QPixmap logoPicture(QSize size, qreal devicePixelRatio = 1.0);

} // namespace quorlyn::ui
