// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit boxes whose text ends up in a list file refuse what the file cannot carry: a double
// quote, a line break, a character outside the list files' code page. A paste is mended first:
// its line breaks become spaces and its double quotes apostrophes.
#include <QLineEdit>
#include <QValidator>

namespace quorlyn::ui {

class ListTextValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Tells of every character a box of refuseUncarriable's refused, and whether it came by paste
// or by typing: the window the box belongs to says so on its status line.
class RefusedCharacters : public QObject {
    Q_OBJECT
  public:
    static RefusedCharacters& news();
  signals:
    void refused(QWidget* box, char32_t c, bool pasted);
};

// Fits a line edit with the validator (one shared instance per box), the paste rule and no
// length limit.
void refuseUncarriable(QLineEdit* edit);

// Lets a box hold a text of any length (a list's texts have no limit); while it holds a very
// long one its caret does not blink, so that an idle window does not repaint it.
void removeLengthLimit(QLineEdit* edit);

// Whether the whole text could be stored as it is.
bool isCarriable(const QString& text);

} // namespace quorlyn::ui
