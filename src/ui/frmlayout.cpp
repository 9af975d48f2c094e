// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmlayout.h"

#include "ui/frmmain.h"
#include "ui/qtext.h"

namespace quorlyn::ui {
namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblFieldCol", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Fields"), .left = 120, .top = 120,
     .width = 735, .height = 255, .back = kCaptionGrey},
    {.name = "lblDefaults", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Default Sizes"), .left = 960,
     .top = 120, .width = 975, .height = 255, .back = kCaptionGrey},
    {.name = "lblLabelSize", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Label Size"), .left = 2040, .top = 120,
     .width = 1095, .height = 255, .back = kCaptionGrey},
    {.name = "lblCurrent", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Textbox Size"), .left = 3240,
     .top = 120, .width = 1095, .height = 255, .back = kCaptionGrey},
    // Nine rows: the field's number, its default sizes and the two widths, stored as the
    // texts typed.
    {.name = "lblField", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Field #%1"), .left = 120, .top = 480,
     .width = 735, .height = 255, .back = kRowYellow, .count = kFieldCount, .step = 360},
    {.name = "lblDefs", .kind = ControlKind::Label, .left = 960, .top = 480, .width = 975,
     .height = 255, .back = kRowYellow, .count = kFieldCount, .step = 360},
    {.name = "txtLabelSize", .kind = ControlKind::ListEdit, .left = 2040, .top = 480, .width = 1095,
     .height = 285, .count = kFieldCount, .step = 360},
    {.name = "txtTextboxSize", .kind = ControlKind::ListEdit, .left = 3240, .top = 480,
     .width = 1095, .height = 285, .count = kFieldCount, .step = 360},
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "OK"), .left = 1200, .top = 3720,
     .width = 975, .height = 375, .press = Press::Default},
    {.name = "cmdDefaults", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Defaults"), .left = 2280, .top = 3720,
     .width = 975, .height = 375},
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmLayout", "Cancel"), .left = 3360, .top = 3720,
     .width = 975, .height = 375},
};
// clang-format on

} // namespace

// Makes nine rows of two width boxes, ties each box to its text in state_, then loads the list's
// widths and shows them. The widths stay texts while they are edited; whether they are numbers
// comes up in onOK().
frmLayout::frmLayout(frmMain& main) : FormatDialog(main, kDesign, tr("Layout")) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    lblFieldCol = c.get<QLabel>("lblFieldCol");
    lblDefaults = c.get<QLabel>("lblDefaults");
    lblLabelSize = c.get<QLabel>("lblLabelSize");
    lblCurrent = c.get<QLabel>("lblCurrent");
    for (int i = 0; i < kFieldCount; ++i) {
        lblField[i] = c.get<QLabel>("lblField", i);
        lblDefs[i] = c.get<QLabel>("lblDefs", i);
        txtLabelSize[i] = c.get<QLineEdit>("txtLabelSize", i);
        txtTextboxSize[i] = c.get<QLineEdit>("txtTextboxSize", i);
        // Arrays count from 0 and fields from 1, so row 0 asks for the sizes of field 1. onOK()
        // turns a field number back into a row.
        lblDefs[i]->setText(qs(defaultSizesCaption(i + 1)));
        // Two boxes to a row: each is named by its row and what it holds, in full words (the
        // column's caption is as short as its room).
        txtLabelSize[i]->setAccessibleName(tr("Field %1, label width").arg(i + 1));
        txtTextboxSize[i]->setAccessibleName(tr("Field %1, text box width").arg(i + 1));
        // The unit the sizes are in, told after the number.
        txtLabelSize[i]->setAccessibleDescription(tr("layout units"));
        txtTextboxSize[i]->setAccessibleDescription(tr("layout units"));
        // Each of the two boxes in a row has its own array in state_; mixing them up would swap
        // label and text box widths without any error.
        connect(txtLabelSize[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtLabelSize[i] = t.toStdString(); });
        connect(txtTextboxSize[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { state_.txtTextboxSize[i] = t.toStdString(); });
    }
    // Comes before the connections, which need the button pointers.
    takeButtons(c);
    connect(cmdOK, &QPushButton::clicked, this, &frmLayout::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmLayout::onDefaults);

    // The state is filled before render() reads it, and the focus is set last, on the first label
    // width.
    state_.load(main.context(), main.state());
    render();
    txtLabelSize[0]->setFocus();
}

// Shows both columns from state_. It is called after loading, after Defaults and after ok(), the
// places where state_ changes other than by typing.
void frmLayout::render() {
    for (int i = 0; i < kFieldCount; ++i) {
        showText(txtLabelSize[i], state_.txtLabelSize[i]);
        showText(txtTextboxSize[i], state_.txtTextboxSize[i]);
    }
}

// Works in two parts. Inside finish(), ok() runs, the boxes are shown again and a refused box is
// put into the status; after finish(), the focus goes to that box. When notANumber is empty, both
// of those steps are skipped.
void frmLayout::onOK() {
    finish([this] {
        // The result is kept rather than returned at once, because the boxes and the status still
        // have to be brought up to date.
        const DialogEnd end = state_.ok(main_.context(), main_.state(), &main_.history());
        render(); // the boxes show their corrections, also when OK stopped at a box
        if (const auto box = state_.notANumber) {
            // The row, the column, and the text, as the window shows them.
            const int i = box->field - 1;
            // For the text box width of field 3, count is 3, column is 2 and detail is the text of
            // txtTextboxSize[2]; for its label width, column is 1 and the text comes from
            // txtLabelSize[2].
            Outcome refused = Outcome::about(Happened::NotANumber);
            refused.count = box->field;
            refused.column = box->textbox ? 2 : 1;
            // Taken from the box itself, so render() must have run before this.
            refused.detail = (box->textbox ? txtTextboxSize[i] : txtLabelSize[i])->text().toStdString();
            // Set after ok(), so it replaces any status that ok() may have left.
            main_.state().status = refused;
        }
        return end;
    });
    // Asked again here because the box found above is local to the function given to finish().
    if (const auto box = state_.notANumber) {
        QLineEdit* edit = box->textbox ? txtTextboxSize[box->field - 1] : txtLabelSize[box->field - 1];
        edit->setFocus();
        // Selecting the refused text lets the user type a new width straight over it.
        edit->selectAll();
    }
}

// Like typing, this reaches only state_ and the boxes; the list's state is passed when OK is
// pressed.
void frmLayout::onDefaults() {
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
