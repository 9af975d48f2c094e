// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmcolors.h"

#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/units.h"

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 6495;
constexpr int kHeightTwips = 2520;
constexpr std::int32_t kCaptionGrey = 0x00E0E0E0;

// Swatch 0 heads the first column; 1 to 48 fill eight columns of six, one family each.
QRect swatchRect(int n) {
    if (n == 0) return twipsRect(2520, 120, 495, 255);
    const int column = (n - 1) / 6, row = (n - 1) % 6;
    return twipsRect(2520 + 480 * column, 360 + 240 * row, 495, 255);
}

} // namespace

frmColors::frmColors(frmMain& main)
    : FormatDialog(main, "frmColors", "Colors", kWidthTwips, kHeightTwips) {
    const char* const captions[5] = {"Label Back Color", "Label Text Color", "Textbox Back Color",
                                     "Textbox Text Color", "Background Color"};
    const char* const names[5] = {"txtLabelBackColor", "txtLabelTextColor", "txtTextboxBackColor",
                                  "txtTextboxTextColor", "txtBackColor"};
    QLineEdit** boxes[5] = {&txtLabelBackColor, &txtLabelTextColor, &txtTextboxBackColor,
                            &txtTextboxTextColor, &txtBackColor};
    for (int i = 0; i < 5; ++i) {
        const int top = 120 + 360 * i;
        lblChanges[i] = label(controlName("lblChanges", i), captions[i],
                              twipsRect(120, top, 1500, 255), kCaptionGrey);
        *boxes[i] = box(controlName(names[i]), twipsRect(1800, top, 495, 285));
        lblChanges[i]->setBuddy(*boxes[i]);
    }

    // Swatches are placed in rising order, so where two rows touch the later one lies on top.
    for (int n = 0; n < kPaletteSize; ++n) {
        lblColor[n] = label(controlName("lblColor", n), QString::number(n), swatchRect(n),
                            ColorPalette[n].color, ColorPalette[n].caption, Qt::AlignCenter);
    }

    Line1 = line("Line1", QRect(twipsToPixels(2400), 0, 1, twipsToPixels(1920)), QFrame::VLine);
    Line2 = line("Line2", QRect(0, twipsToPixels(1920), width(), 1), QFrame::HLine);
    buttons(2040, 855, 3600, 4560, 5520);

    for (const auto& [edit, text] : boxPairs()) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, text = text](const QString& t) { state_.*text = t.toStdString(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmColors::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmColors::onDefaults);

    state_.load(main.context(), main.state());
    render();
    txtLabelBackColor->setFocus();
}

std::array<std::pair<QLineEdit*, std::string ColorsDialog::*>, 5> frmColors::boxPairs() const {
    return {{{txtLabelBackColor, &ColorsDialog::txtLabelBackColor},
             {txtLabelTextColor, &ColorsDialog::txtLabelTextColor},
             {txtTextboxBackColor, &ColorsDialog::txtTextboxBackColor},
             {txtTextboxTextColor, &ColorsDialog::txtTextboxTextColor},
             {txtBackColor, &ColorsDialog::txtBackColor}}};
}

void frmColors::render() {
    for (const auto& [edit, text] : boxPairs())
        showText(edit, state_.*text);
}

void frmColors::onOK() {
    finish(state_.ok(main_.context(), main_.state()));
}

void frmColors::onDefaults() {
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
