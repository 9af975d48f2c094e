// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears of the windows beyond what the toolkit gives by itself: the drawn
// text of a WidgetSurface as a read-only text object, and the Name and Alias' boxes named by
// their captions. The windows name their controls where they make them: a label names its box
// as its buddy, and setAccessibleName names what no label stands beside.
#include <QComboBox>
#include <QString>

namespace quorlyn::ui {

class WidgetSurface;

// Makes the interfaces below known to the toolkit; once, before the first window is made.
void installAccessibility();

// An editable box with a list, named by its caption (the label whose buddy it is, or its
// accessible name) and valued by its text. The toolkit would name a combo box by its text here.
class CaptionedComboBox : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
};

// A caption that a label naming a box shows as written: a buddy label would take "&" for an
// access key, so it is doubled.
QString literalCaption(const QString& caption);

// The text drawn on a surface as a screen reader reads it: the lines that show, from the top
// one, each line's pieces left to right with spaces for the room between them.
QString surfaceText(const WidgetSurface& surface);

// Tells a screen reader that the surface's text changed, once its drawing is done.
void announceSurfaceText(WidgetSurface& surface);

} // namespace quorlyn::ui
