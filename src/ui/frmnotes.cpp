// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmnotes.h"

#include "help/notes.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/fitfont.h"
#include "ui/frmmain.h"
#include "ui/qtext.h"
#include "ui/units.h"

#include <QApplication>

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 4680;
constexpr int kHeightTwips = 4575;
constexpr int kLabelWidthTwips = 4455;

QLabel* label(QWidget* parent, const QString& name, std::string_view caption, QRect r) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText); // the leading spaces of a continued line stay
    l->setText(qs(caption));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(r);
    return l;
}

} // namespace

frmNotes::frmNotes(frmMain& main)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmNotes");
    setWindowTitle(qs(kNotesCaption));
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, 0x00FFFFFF);

    lblNotesTitle =
        label(this, "lblNotesTitle", kNotesTitle, twipsRect(120, 120, kLabelWidthTwips, 255));
    paintLabel(lblNotesTitle, 0x00E0E0E0, 0x00000000);
    for (int k = 0; k < static_cast<int>(lblNotes.size()); ++k) {
        lblNotes[k] = label(this, QString("lblNotes%1").arg(k), kNotesLines[k],
                            twipsRect(120, 360 + 240 * k, kLabelWidthTwips, 255));
        paintLabel(lblNotes[k], 0x00FFFFFF, 0x00000000);
    }

    // The longest note is as wide as its label, and the labels stand 240 twips apart; the
    // captions get smaller only if a font would cut one off or let two overlap.
    QStringList texts{qs(kNotesTitle)};
    for (std::string_view t : kNotesLines)
        texts << qs(t);
    const QFont f = fittingFont(QApplication::font(), texts, twipsToPixels(kLabelWidthTwips) - 1, 1,
                                twipsToPixels(240));
    lblNotesTitle->setFont(f);
    for (QLabel* l : lblNotes)
        l->setFont(f);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipsRect(2760, 4080, 1695, 375));
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void frmNotes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
