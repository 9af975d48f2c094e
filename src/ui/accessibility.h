// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears of the windows beyond what the toolkit gives by itself: the drawn
// text of a WidgetSurface as a read-only text object with a caret of its own, the combo boxes
// named by their captions, windows told as what they are, lines left out, and notifications
// (status lines, new help topics and search results). The windows name their controls where
// they make them: a label names its box as its buddy, and setAccessibleName names what no
// label stands beside.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QString>

namespace quorlyn::ui {

class WidgetSurface;

// Makes the interfaces below known to the toolkit; once, before the first window is made.
void installAccessibility();

// A box with a list, named by its caption (the label whose buddy it is, or its accessible
// name) and valued by its text. The toolkit would name a combo box by its text here.
class CaptionedComboBox : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
};

// A swatch: a label that a screen reader reads by its accessible name alone (its number and
// its colour's name), as a picture of a colour, also in a review of the window.
class NamedLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
};

// Leaves a caption out of what a screen reader tells, where the figure beside it is named with
// the caption's words already (List Info's "# of Names 4"); before the label first shows.
void foldIntoFigure(QLabel* caption);

// A top-level window that is a plain widget is told as what its frame makes it, a dialog or a
// window of its own, instead of a piece of a window.
void publishAsWindow(QWidget* window);

// Leaves a widget out of what a screen reader tells or reviews (a line that parts a window).
void leaveUnheard(QWidget* widget);

// Tells a screen reader a message of the window as a notification: it is read as it comes,
// wherever the keyboard focus is, and the focus stays where it was. Nothing shows on the
// screen for it. An empty message tells nothing.
void announce(QWidget* window, const QString& message);

// What carries a window's notifications to a screen reader (see announce): the last message
// and how many were told.
class Announcement : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QString message;
    int told = 0;
};

// A caption shown as written by a control that takes "&" for an access key (a label naming a
// box, a check box): the "&" is doubled.
QString literalCaption(const QString& caption);

// The text drawn on a surface as a screen reader reads it: the lines that show (every line
// kept, on a surface read whole), from the top one, each line's pieces left to right with
// spaces for the room between them.
QString surfaceText(const WidgetSurface& surface);

// Moves the surface's caret as a read-only text moves it: Left and Right by a character,
// with Ctrl by a word, Up and Down by a line, Home and End to the line's ends, with Ctrl to the
// text's ends; a screen reader is told where it went. False for any other key.
bool moveSurfaceCaret(WidgetSurface& surface, const QKeyEvent* key);

// Tells a screen reader that the surface's text changed, once its drawing is done; a surface
// read aloud tells its new text as a notification of its window as well.
void announceSurfaceText(WidgetSurface& surface);

// Whether a screen reader listens: the toolkit's word, or what a test that plays one says.
// A drawn text is laid out for a reader only while one listens.
bool screenReaderListens();
void assumeScreenReaderListens(bool listens);

} // namespace quorlyn::ui
