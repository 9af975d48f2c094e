// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room for the ink a font draws beyond its ascent and descent: the accents on capitals (Å, É,
// Â) and the lowest descenders, which a control that clips its text at the font's own height
// would cut off. The room follows the control's font, style and size as they change.
#include <QFont>
#include <QRect>

class QLabel;
class QLineEdit;

namespace quorlyn::ui {

// A label whose text stands at its top gets a top margin as high as the accents reach above
// the font's ascent.
void keepGlyphRoom(QLabel* label);
// A box whose style leaves less height inside its frame than the text's ink needs lets its
// text draw that much further up and down (the text itself stays where the style puts it).
void keepGlyphRoom(QLineEdit* box);
// The area a line of text centred in `area` needs to show its ink whole: `area`, or where the
// ink reaches past it, as much higher above and below as that (the line stays centred).
QRect withGlyphRoom(const QRect& area, const QFont& font);

} // namespace quorlyn::ui
