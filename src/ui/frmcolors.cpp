// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmcolors.h"

#include "ui/frmmain.h"

#include <QCoreApplication>

namespace quorlyn::ui {
namespace {

// Each caption stands beside the box right of it; a screen reader hears the box by what it
// holds in full words, whatever room the caption has.
// clang-format off
constexpr ControlDesign kBoxes[] = {
    {.name = "lblChanges0", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Label Back Color"), .left = 120,
     .top = 120, .width = 1500, .height = 255, .back = kCaptionGrey, .buddy = "txtLabelBackColor",
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Label background color")},
    {.name = "txtLabelBackColor", .kind = ControlKind::Edit, .left = 1800, .top = 120, .width = 495,
     .height = 285},
    {.name = "lblChanges1", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Label Text Color"), .left = 120,
     .top = 480, .width = 1500, .height = 255, .back = kCaptionGrey, .buddy = "txtLabelTextColor",
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Label text color")},
    {.name = "txtLabelTextColor", .kind = ControlKind::Edit, .left = 1800, .top = 480, .width = 495,
     .height = 285},
    {.name = "lblChanges2", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Textbox Back Color"), .left = 120,
     .top = 840, .width = 1500, .height = 255, .back = kCaptionGrey,
     .buddy = "txtTextboxBackColor",
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Text box background color")},
    {.name = "txtTextboxBackColor", .kind = ControlKind::Edit, .left = 1800, .top = 840,
     .width = 495, .height = 285},
    {.name = "lblChanges3", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Textbox Text Color"), .left = 120,
     .top = 1200, .width = 1500, .height = 255, .back = kCaptionGrey,
     .buddy = "txtTextboxTextColor",
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Text box text color")},
    {.name = "txtTextboxTextColor", .kind = ControlKind::Edit, .left = 1800, .top = 1200,
     .width = 495, .height = 285},
    {.name = "lblChanges4", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Background Color"), .left = 120,
     .top = 1560, .width = 1500, .height = 255, .back = kCaptionGrey, .buddy = "txtBackColor",
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Window background color")},
    {.name = "txtBackColor", .kind = ControlKind::Edit, .left = 1800, .top = 1560, .width = 495,
     .height = 285},
};
// clang-format on

// clang-format off
constexpr ControlDesign kBottom[] = {
    {.name = "Line1", .kind = ControlKind::VLine, .left = 2400, .top = 0, .width = 15,
     .height = 1920}, // between the boxes and the guide
    {.name = "Line2", .kind = ControlKind::HLine, .left = 0, .top = 1920, .width = 6495,
     .height = 15}, // above the buttons
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "OK"), .left = 3600, .top = 2040,
     .width = 855, .height = 375, .press = Press::Default},
    {.name = "cmdDefaults", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Defaults"), .left = 4560, .top = 2040,
     .width = 855, .height = 375},
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "Cancel"), .left = 5520, .top = 2040,
     .width = 855, .height = 375},
};
// clang-format on

// The name of each palette color, as a screen reader tells it beside the number.
// clang-format off
constexpr std::array<const char*, kPaletteSize> kColorNames = {
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "button face"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "white"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale gray"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light gray"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "gray"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark gray"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "black"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pink"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light red"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "red"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark red"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "maroon"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark maroon"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale orange"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light orange"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "orange"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark orange"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "brown"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "grayish brown"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale yellow"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light yellow"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "yellow"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark yellow"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "olive"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark olive"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "medium green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "very dark green"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale cyan"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light cyan"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "cyan"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark cyan"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "teal"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark teal"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale blue"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light blue"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "blue"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "medium blue"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "navy"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark navy"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "pale magenta"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "light magenta"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "magenta"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark magenta"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "purple"),
    QT_TRANSLATE_NOOP("quorlyn::ui::frmColors", "dark purple"),
};
// clang-format on

// The name of the color a box text picks ("13" is pale orange), or "" for a text that picks none.
QString colorNameOf(const QString& text) {
    // The text is compared with the plain decimal form of each number and is not parsed: "7" finds
    // pink, while "07", "+7" or "7 " finds nothing.
    for (int n = 0; n < kPaletteSize; ++n)
        if (text == QString::number(n))
            return QCoreApplication::translate("quorlyn::ui::frmColors",
                                               kColorNames[static_cast<std::size_t>(n)]);
    // As a description this null string clears the one set before, so no stale color name is left
    // beside a number that picks none.
    return {};
}

} // namespace

// The order matters: the controls are made and their pointers stored first, because boxPairs and
// the connections read those pointers; state_ is loaded next, and render then copies it into the
// boxes.
frmColors::frmColors(frmMain& main) : FormatDialog(main, kDesign, tr("Colors")) {
    // Has to equal the context written in the QT_TRANSLATE_NOOP entries of the tables, or their
    // captions and accessible names would find no translation.
    const char* const context = staticMetaObject.className();
    const Controls boxes = buildControls(this, kBoxes, context);
    // The bound follows the five numbered labels of kBoxes, lblChanges0 to lblChanges4; a caption
    // added there needs this loop and lblChanges to grow with it.
    for (int i = 0; i < 5; ++i)
        lblChanges[i] = boxes.get<QLabel>("lblChanges", i);
    txtLabelBackColor = boxes.get<QLineEdit>("txtLabelBackColor");
    txtLabelTextColor = boxes.get<QLineEdit>("txtLabelTextColor");
    txtTextboxBackColor = boxes.get<QLineEdit>("txtTextboxBackColor");
    txtTextboxTextColor = boxes.get<QLineEdit>("txtTextboxTextColor");
    txtBackColor = boxes.get<QLineEdit>("txtBackColor");

    // The color guide: swatch 0 heads the first column; 1 to 48 fill eight columns of six,
    // one family each. Swatch n shows number n in its caption color on palette color n. They
    // are made in rising order, so where two rows touch the later one lies on top.
    std::array<QByteArray, kPaletteSize> names;
    std::array<ControlDesign, kPaletteSize> guide;
    for (int n = 0; n < kPaletteSize; ++n) {
        // Number 13 gives column 2 and row 0, so it lies at left 3480, top 360; number 48 gives
        // column 7 and row 5, at left 5880, top 1560. For 0 the division yields column 0 and row
        // -1, and the conditions below place it at 2520, 120 without using them. The steps of 480
        // and 240 are 15 twips less than a swatch's width and height, so neighbours overlap by
        // that much.
        const int column = (n - 1) / 6, row = (n - 1) % 6;
        names[n] = "lblColor" + QByteArray::number(n);
        // The design keeps only a pointer into the byte array, so the string has to live in names
        // and stay unchanged while guide is in use; a temporary here would leave the pointer
        // dangling.
        guide[n] = {.name = names[n].constData(),
                    .kind = ControlKind::Swatch,
                    .left = n == 0 ? 2520 : 2520 + 480 * column,
                    .top = n == 0 ? 120 : 360 + 240 * row,
                    .width = 495,
                    .height = 255,
                    .back = ColorPalette[n].color,
                    .text = ColorPalette[n].caption,
                    .align = Qt::AlignCenter};
    }
    const Controls swatches = buildControls(this, guide, context);
    for (int n = 0; n < kPaletteSize; ++n) {
        lblColor[n] = swatches.get<QLabel>("lblColor", n);
        // The designs in guide carry no caption, so the number is put on the swatch here.
        lblColor[n]->setText(QString::number(n));
        // Heard as "13, pale orange"; the swatch shows the number only.
        lblColor[n]->setAccessibleName(tr("%1, %2").arg(n).arg(colorNameOf(QString::number(n))));
    }

    const Controls bottom = buildControls(this, kBottom, context);
    Line1 = bottom.get<QFrame>("Line1");
    Line2 = bottom.get<QFrame>("Line2");
    // Fills cmdOK, cmdDefaults and cmdCancel, which are null until now, so it has to come before
    // the connections to OK and Defaults below. It connects Cancel itself.
    takeButtons(bottom);

    for (const auto& [edit, text] : boxPairs()) {
        // Qt emits textEdited for the user's edits but not for setText, so code that sets a box's
        // text has to keep state_ and the description in step itself, as render does. The captures
        // copy the two pointers because the array from boxPairs is gone after the loop, while the
        // handler lives on with the box.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit = edit, text = text](const QString& t) {
                    // The text is stored as typed, half-finished or out of range included; nothing
                    // is checked before OK passes state_ on.
                    state_.*text = t.toStdString();
                    // Typing "13" is told first as white, for "1", and then as pale orange; a
                    // further digit, as in "130", clears the name.
                    edit->setAccessibleDescription(colorNameOf(t));
                });
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmColors::onOK);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmColors::onDefaults);

    // From here on the dialog works on state_, its own copy of the box texts: edits go there, and
    // Cancel closes without calling state_.ok.
    state_.load(main.context(), main.state());
    render();
    txtLabelBackColor->setFocus();
}

// The one place that ties each box to its string in state_. The constructor uses it to carry edits
// from box to state, render to carry them back, so a pair added here is served both ways once the
// array size is raised too. The second half is a pointer to member, which names no object; callers
// apply it to state_. Call it only after the five box pointers are set.
std::array<std::pair<QLineEdit*, std::string ColorsDialog::*>, 5> frmColors::boxPairs() const {
    return {{{txtLabelBackColor, &ColorsDialog::txtLabelBackColor},
             {txtLabelTextColor, &ColorsDialog::txtLabelTextColor},
             {txtTextboxBackColor, &ColorsDialog::txtTextboxBackColor},
             {txtTextboxTextColor, &ColorsDialog::txtTextboxTextColor},
             {txtBackColor, &ColorsDialog::txtBackColor}}};
}

// Copies state_ into the boxes, replacing what they show. No typing is lost by that, since the
// textEdited handler has already stored each edit in state_.
void frmColors::render() {
    for (const auto& [edit, text] : boxPairs()) {
        // Setting the text does not run the textEdited handler, so the description has to be
        // renewed here as well, from what the box then holds.
        showText(edit, state_.*text);
        // A screen reader tells the color's name after the box's number.
        edit->setAccessibleDescription(colorNameOf(edit->text()));
    }
}

void frmColors::onOK() {
    // The main window's context and state are asked for when the step runs, not kept from the time
    // the dialog opened. The step's result decides in finish whether the dialog closes; on
    // StayOpen the boxes are not rendered again.
    finish([this] { return state_.ok(main_.context(), main_.state()); });
}

void frmColors::onDefaults() {
    // Changes only the dialog's own state: the main window is handed nothing until OK, so Cancel
    // after Defaults drops them like typed numbers. The render after it is needed because the
    // boxes do not follow state_ by themselves.
    state_.defaults();
    render();
}

} // namespace quorlyn::ui
