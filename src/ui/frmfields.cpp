// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmfields.h"

#include "ui/frmmain.h"
#include "ui/qtext.h"

namespace quorlyn::ui {
namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblFieldCol", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "Fields"), .left = 120, .top = 120,
     .width = 735, .height = 255, .back = kCaptionGrey},
    {.name = "lblDefaults", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "Defaults"), .left = 960, .top = 120,
     .width = 1215, .height = 255, .back = kCaptionGrey},
    {.name = "lblCurrent", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "New Values"), .left = 2280, .top = 120,
     .width = 2295, .height = 255, .back = kCaptionGrey},
    // Nine rows: the field's number names the box of its new name; the default name between.
    {.name = "lblField", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "Field #%1"), .left = 120, .top = 480,
     .width = 735, .height = 255, .back = kRowYellow, .buddy = "txtNewValues", .count = kFieldCount,
     .step = 360},
    {.name = "lblDefs", .kind = ControlKind::Label, .left = 960, .top = 480, .width = 1215,
     .height = 255, .back = kRowYellow, .count = kFieldCount, .step = 360},
    // The names go into the list file.
    {.name = "txtNewValues", .kind = ControlKind::ListEdit, .left = 2280, .top = 480, .width = 2295,
     .height = 285, .count = kFieldCount, .step = 360},
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "OK"), .left = 1440, .top = 3720,
     .width = 975, .height = 375, .press = Press::Default},
    {.name = "cmdDefaults", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "Defaults"), .left = 2520, .top = 3720,
     .width = 975, .height = 375},
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmFields", "Cancel"), .left = 3600, .top = 3720,
     .width = 975, .height = 375},
};
// clang-format on

} // namespace

// Makes the controls from the table, ties each name box to its entry in state_, and only then
// loads the list's names and shows them. From there on typing changes state_ alone; the main
// window's state is handed over again in onOK().
frmFields::frmFields(frmMain& main) : FormatDialog(main, kDesign, tr("Fields")) {
    // The rows are 360 twips apart, so the ninth box starts at 480 + 8 * 360 = 3360 and ends at
    // 3645, just above the buttons at 3720.
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    lblFieldCol = c.get<QLabel>("lblFieldCol");
    lblDefaults = c.get<QLabel>("lblDefaults");
    lblCurrent = c.get<QLabel>("lblCurrent");
    const auto defaults = FieldsDialog::defaultNames();
    for (int i = 0; i < kFieldCount; ++i) {
        lblField[i] = c.get<QLabel>("lblField", i);
        lblDefs[i] = c.get<QLabel>("lblDefs", i);
        txtNewValues[i] = c.get<QLineEdit>("txtNewValues", i);
        lblDefs[i]->setText(qs(defaults[i]));
        // Read back from the label, so the label's text has to be set first.
        txtNewValues[i]->setAccessibleDescription(lblDefs[i]->text()); // the default name
        // The row index is captured by value, so each box keeps writing to its own entry after the
        // loop has ended. The text is stored as typed, with no check here.
        connect(txtNewValues[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtNewValues[i] = t.toStdString(); });
    }
    // The buttons are taken before the connections below, which use cmdOK and cmdDefaults.
    takeButtons(c);
    connect(cmdOK, &QPushButton::clicked, this, &frmFields::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmFields::onDefaults);

    // Loading must come before render(), which copies state_ into the boxes and would otherwise
    // show names not yet loaded.
    state_.load(main.context(), main.state());
    render();
    txtNewValues[0]->setFocus();
}

// Copies one way, from state_ to the boxes. Text set by code does not send textEdited, so nothing
// is written back.
void frmFields::render() {
    for (int i = 0; i < kFieldCount; ++i)
        showText(txtNewValues[i], state_.txtNewValues[i]);
}

// finish() is given the work as a function and receives the result of ok(). The main window's
// history goes along with its state.
void frmFields::onOK() {
    finish([this] { return state_.ok(main_.context(), main_.state(), &main_.history()); });
}

// Changes state_ and the boxes; the list's state is not passed here, only in onOK().
void frmFields::onDefaults() {
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
