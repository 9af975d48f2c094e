// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmexport.h"

#include "ui/frmmain.h"
#include "ui/qtext.h"

#include <QMessageBox>

namespace quorlyn::ui {
namespace {

// clang-format off
constexpr ControlDesign kFormat[] = {
    {.name = "lblFormat", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmExport", "Format"), .left = 120,
     .top = FileDialog::kHeightTwips + 30, .width = 695, .height = 255, .back = kCaptionGrey,
     .buddy = "cmbFormat", .align = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "cmbFormat", .kind = ControlKind::Combo, .left = 840,
     .top = FileDialog::kHeightTwips, .width = 3855, .height = 315},
};
// clang-format on

} // namespace

// The base class is built first with the caption and name of its action button, so action_ is
// already set when cmdExport copies it: both point to one button. The constructor then adds the
// format row, connects the events and shows the state.
frmExport::frmExport(frmMain& main)
    : FileDialog(main, kDesign, tr("Export"), "cmdExport", QT_TR_NOOP("Export"),
                 staticMetaObject.className()),
      cmdExport(action_), state_(main.context(), main.state()) {
    // The row starts where the plain file window ends. Of the 480 twips added to the height, the
    // combo box takes 315, which leaves 165 below it.
    const Controls format = buildControls(this, kFormat, staticMetaObject.className());
    lblFormat = format.get<QLabel>("lblFormat");
    cmbFormat = format.get<QComboBox>("cmbFormat");
    // The box names the file the export goes to, not a list.
    lblList->setText(tr("File"));
    txtList->setAccessibleName(tr("File"));
    // The order of the two items matters: index 0 is vCard and index 1 is CSV, both in the handler
    // below and in render().
    cmbFormat->addItem(tr("vCard 4.0, for address books (*.vcf)"));
    cmbFormat->addItem(tr("CSV, UTF-8, for spreadsheets (*.csv)"));
    // txtList Change
    connect(txtList, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Qt sends textEdited for typing only, so render() can set the box's text without coming
        // back here.
        state_.setList(t.toStdString());
        render();
    });
    connect(cmbFormat, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        state_.setFormat(index == 1 ? ExportFormat::Csv : ExportFormat::Vcard);
        // A change of format redraws the lists too, while typing a name needs only render().
        renderLists();
        render();
    });
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::onExport);
    renderLists();
    render();
    txtList->setFocus();
    // With the proposed name selected, the first key typed replaces it.
    txtList->selectAll();
}

void frmExport::render() {
    showText(txtList, state_.txtList());
    cmdExport->setEnabled(state_.cmdExportEnabled());
    cmbFormat->setCurrentIndex(state_.format() == ExportFormat::Csv ? 1 : 0);
}

void frmExport::chooseFile(int index) {
    state_.chooseFile(index);
    render();
}

// No is both the default and the escape button, so Enter or Esc straight away leaves the file as
// it is; only Yes gives true.
bool frmExport::askReplace(const QString& path) {
    QMessageBox box(QMessageBox::Question, windowTitle(), tr("%1 is there already.").arg(path),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("msgReplace"));
    box.setInformativeText(tr("Replace it with the export?"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// The first attempt does not pass leave to replace. If it comes back with AskFirst, the question
// is put between two commands, not inside one; No leaves the window open, and Yes runs the export
// again with true. Since step starts as StayOpen, the window closes only after an attempt has
// reported Written.
void frmExport::onExport() {
    ExportStep step = ExportStep::StayOpen;
    main_.command([&] { step = state_.exportList(main_.state(), main_.context()); });
    if (step == ExportStep::AskFirst) {
        if (!askReplace(qs(state_.path()))) return;
        main_.command([&] { step = state_.exportList(main_.state(), main_.context(), true); });
    }
    if (step == ExportStep::Written) accept();
}

} // namespace quorlyn::ui
