// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmlayout.h"

#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/units.h"

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 4455;
constexpr int kHeightTwips = 4215;
constexpr std::int32_t kHeaderGrey = 0x00E0E0E0;
constexpr std::int32_t kRowYellow = 0x00C0FFFF;

} // namespace

frmLayout::frmLayout(frmMain& main)
    : FormatDialog(main, "frmLayout", "Layout", kWidthTwips, kHeightTwips) {
    lblFieldCol = label("lblFieldCol", "Fields", twipsRect(120, 120, 735, 255), kHeaderGrey);
    lblDefaults = label("lblDefaults", "Default Sizes", twipsRect(960, 120, 975, 255), kHeaderGrey);
    lblLabelSize =
        label("lblLabelSize", "Label Size", twipsRect(2040, 120, 1095, 255), kHeaderGrey);
    lblCurrent = label("lblCurrent", "Textbox Size", twipsRect(3240, 120, 1095, 255), kHeaderGrey);
    for (int i = 0; i < 9; ++i) {
        const int top = 480 + 360 * i;
        lblField[i] = label(controlName("lblField", i), QString("Field #%1").arg(i + 1),
                            twipsRect(120, top, 735, 255), kRowYellow);
        lblDefs[i] =
            label(controlName("lblDefs", i), QString::fromStdString(defaultSizesCaption(i + 1)),
                  twipsRect(960, top, 975, 255), kRowYellow);
        txtLabelSize[i] = box(controlName("txtLabelSize", i), twipsRect(2040, top, 1095, 285));
        txtTextboxSize[i] = box(controlName("txtTextboxSize", i), twipsRect(3240, top, 1095, 285));
        // Two boxes to a row: each is named by its row and its column.
        txtLabelSize[i]->setAccessibleName(lblField[i]->text() + ' ' + lblLabelSize->text());
        txtTextboxSize[i]->setAccessibleName(lblField[i]->text() + ' ' + lblCurrent->text());
        // The widths are stored as the texts typed.
        refuseUncarriable(txtLabelSize[i]);
        refuseUncarriable(txtTextboxSize[i]);
        connect(txtLabelSize[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtLabelSize[i] = t.toStdString(); });
        connect(txtTextboxSize[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtTextboxSize[i] = t.toStdString(); });
    }
    buttons(3720, 975, 1200, 2280, 3360);
    connect(cmdOK, &QPushButton::clicked, this, &frmLayout::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmLayout::onDefaults);

    state_.load(main.context(), main.state());
    render();
    txtLabelSize[0]->setFocus();
}

void frmLayout::render() {
    for (int i = 0; i < 9; ++i) {
        showText(txtLabelSize[i], state_.txtLabelSize[i]);
        showText(txtTextboxSize[i], state_.txtTextboxSize[i]);
    }
}

void frmLayout::onOK() {
    const DialogEnd end = main_.changeList(
        ListStepKind::Layout, [this] { return state_.ok(main_.context(), main_.state()); });
    render(); // the boxes show their corrections, also when OK stopped at a box
    finish(end);
}

void frmLayout::onDefaults() {
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
