// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Colors, Fields and Layout windows share: a fixed white dialog of a designed size,
// controls placed in twips, and OK as the button Enter presses.
#include "format/dialogend.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <string>

namespace quorlyn::ui {

class frmMain;

class FormatDialog : public QDialog {
    Q_OBJECT
  public:
    FormatDialog(frmMain& main, const char* objectName, const QString& caption, int widthTwips,
                 int heightTwips);

    // The designed buttons along the bottom; OK is the default (Enter), Escape cancels.
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDefaults = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

    // "name" or, for a control of an array, "name" followed by its index from 0.
    static QString controlName(const char* name, int index = -1);
    // A label in two list colors (0x00BBGGRR), black text unless told otherwise.
    QLabel* label(const QString& name, const QString& caption, QRect r, std::int32_t back,
                  std::int32_t text = 0x000000, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    QLineEdit* box(const QString& name, QRect r);
    QFrame* line(const char* name, QRect r, QFrame::Shape shape);
    // The three buttons, left to right at the given tops and lefts.
    void buttons(int top, int widthTwips, int okLeft, int defaultsLeft, int cancelLeft);

    // After OK: the main window shows what the step changed; the dialog closes when it says so.
    void finish(DialogEnd end);
    // A box shows the state's text; an unchanged text is left alone (the caret stays).
    static void showText(QLineEdit* box, const std::string& text);

    frmMain& main_;

  private:
    bool centred_ = false;
};

} // namespace quorlyn::ui
