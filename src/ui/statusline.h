// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status line, and how a line too long for it is shown: its paths give way
// first, in their middle, so that the words around them (what happened and why, in whatever
// language) stay whole; where even that leaves too little room, the line takes more lines.
#include "ui/outcometext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>

namespace quorlyn::ui {

// The lines WORDS shows in WIDTH pixels of FONT. A line that fits stays as it is. Otherwise
// each path is shortened in its middle (its folders first while the file's own name fits),
// all of them to the same room, so that the whole line fits; where a path shortened to its
// ellipsis still leaves the other words too long, the words wrap onto further lines, and a
// path that does not fit the rest of a line starts the next one, shortened to the line's
// width. Only a single word wider than the line is cut, at its end.
QStringList statusLines(const StatusWords& words, const QFontMetrics& font, int width);

// A long line never widens the window; it grows in height as statusLines needs, and its tooltip
// shows it whole.
class StatusLine : public QLabel {
  public:
    using QLabel::QLabel;
    void setWords(const StatusWords& words);
    const StatusWords& words() const { return words_; }
    // The lines as shown now.
    QStringList shownLines() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int linesNow() const;
    StatusWords words_;
    int lines_ = 1;
};

} // namespace quorlyn::ui
