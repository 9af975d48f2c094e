// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmnotes.h"

#include "app/about.h"
#include "app/notes.h"
#include "ui/application.h"
#include "ui/fitfont.h"
#include "ui/qtext.h"

#include <QApplication>

namespace quorlyn::ui {
namespace {

constexpr int kLabelWidthTwips = 4455;

QString note(const char* text) {
    return QCoreApplication::translate(kNotesContext, text);
}

// The texts are the notes' own; the labels keep the leading spaces of a continued line.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblNotesTitle", .kind = ControlKind::Text, .left = 120, .top = 120,
     .width = kLabelWidthTwips, .height = 255, .back = kCaptionGrey},
    {.name = "lblNotes", .kind = ControlKind::Text, .left = 120, .top = 360,
     .width = kLabelWidthTwips, .height = 255, .back = kWhite,
     .count = static_cast<int>(kNotesLines.size()), .step = 240},
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmNotes", "OK"), .left = 2760, .top = 4080,
     .width = 1695, .height = 375, .press = Press::Focused},
};
// clang-format on

} // namespace

frmNotes::frmNotes(QWidget& owner) : Window(&owner, kDesign, note(kNotesCaption)) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    lblNotesTitle = c.get<QLabel>("lblNotesTitle");
    lblNotesTitle->setText(note(kNotesTitle).arg(qs(kProgramVersion)));
    for (int k = 0; k < static_cast<int>(lblNotes.size()); ++k) {
        lblNotes[k] = c.get<QLabel>("lblNotes", k);
        lblNotes[k]->setText(note(kNotesLines[k]));
    }

    // The longest note is as wide as its label, and the labels stand 240 twips apart; the
    // captions get smaller only if a font would cut one off or let two overlap.
    QStringList texts{lblNotesTitle->text()};
    for (const char* t : kNotesLines)
        texts << note(t);
    const QFont f = fittingFont(windowFont(), texts, twipsToPixels(kLabelWidthTwips) - 1, 1,
                                twipsToPixels(240));
    lblNotesTitle->setFont(f);
    for (QLabel* l : lblNotes)
        l->setFont(f);

    cmdOK = c.get<QPushButton>("cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace quorlyn::ui
