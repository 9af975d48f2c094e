// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmfields.h"

#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/units.h"

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 4680;
constexpr int kHeightTwips = 4185;
constexpr std::int32_t kHeaderGrey = 0x00E0E0E0;
constexpr std::int32_t kRowYellow = 0x00C0FFFF;

} // namespace

frmFields::frmFields(frmMain& main)
    : FormatDialog(main, "frmFields", "Fields", kWidthTwips, kHeightTwips) {
    lblFieldCol = label("lblFieldCol", "Fields", twipsRect(120, 120, 735, 255), kHeaderGrey);
    lblDefaults = label("lblDefaults", "Defaults", twipsRect(960, 120, 1215, 255), kHeaderGrey);
    lblCurrent = label("lblCurrent", "New Values", twipsRect(2280, 120, 2295, 255), kHeaderGrey);
    const auto defaults = FieldsDialog::defaultNames();
    for (int i = 0; i < 9; ++i) {
        const int top = 480 + 360 * i;
        lblField[i] = label(controlName("lblField", i), QString("Field #%1").arg(i + 1),
                            twipsRect(120, top, 735, 255), kRowYellow);
        lblDefs[i] = label(controlName("lblDefs", i), QString::fromStdString(defaults[i]),
                           twipsRect(960, top, 1215, 255), kRowYellow);
        txtNewValues[i] = box(controlName("txtNewValues", i), twipsRect(2280, top, 2295, 285));
        refuseUncarriable(txtNewValues[i]); // the names go into the list file
        lblField[i]->setBuddy(txtNewValues[i]);
        txtNewValues[i]->setAccessibleDescription(lblDefs[i]->text()); // the default name
        connect(txtNewValues[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtNewValues[i] = t.toStdString(); });
    }
    buttons(3720, 975, 1440, 2520, 3600);
    connect(cmdOK, &QPushButton::clicked, this, &frmFields::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmFields::onDefaults);

    state_.load(main.context(), main.state());
    render();
    txtNewValues[0]->setFocus();
}

void frmFields::render() {
    for (int i = 0; i < 9; ++i)
        showText(txtNewValues[i], state_.txtNewValues[i]);
}

void frmFields::onOK() {
    finish(main_.changeList(ListStepKind::Fields,
                            [this] { return state_.ok(main_.context(), main_.state()); }));
}

void frmFields::onDefaults() {
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
