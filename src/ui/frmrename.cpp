// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmrename.h"

#include "ui/frmmain.h"

namespace quorlyn::ui {
namespace {

// A tool window of the main window: it stays in front of it and has no task bar entry.
constexpr WindowDesign kRenameName{"frmRenameName", 3495, 1200, {}};
constexpr WindowDesign kRenameAlias{"frmRenameAlias", 3495, 1200, {}};

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblRename", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmRename", "Choose a new name..."), .left = 120,
     .top = 120, .width = 3255, .height = 255, .back = kCaptionGrey, .buddy = "txtRename"},
    {.name = "txtRename", .kind = ControlKind::ListEdit, .left = 120, .top = 480, .width = 3255,
     .height = 285},
    // Enter from the text box and Escape press neither button; Enter or Space presses the one
    // that has the focus.
    {.name = "cmdChange", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmRename", "Change"), .left = 120, .top = 840,
     .width = 1575, .height = 255, .press = Press::Focused},
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmRename", "Cancel"), .left = 1800, .top = 840,
     .width = 1575, .height = 255, .press = Press::Focused},
};
// clang-format on

} // namespace

const WindowDesign& frmRename::design(RenameKind kind) {
    return kind == RenameKind::Name ? kRenameName : kRenameAlias;
}

frmRename::frmRename(frmMain& main, RenameKind kind)
    : Window(&main, design(kind),
             kind == RenameKind::Name ? tr("Rename Name") : tr("Rename Alias")),
      main_(main) {
    state_.kind = kind;
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    lblRename = c.get<QLabel>("lblRename");
    txtRename = c.get<QLineEdit>("txtRename");
    cmdChange = c.get<QPushButton>("cmdChange");
    cmdCancel = c.get<QPushButton>("cmdCancel");

    connect(txtRename, &QLineEdit::textChanged, this,
            [this](const QString& t) { state_.txtRename = t.toStdString(); });
    connect(cmdChange, &QPushButton::clicked, this, &frmRename::onChange);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRename::onCancel);
    txtRename->setFocus();
}

void frmRename::onChange() {
    // The list, name and alias are the main window's at this moment.
    main_.command(
        [this] { renameChange(state_, main_.state(), main_.context(), &main_.history()); });
    if (state_.open) return;
    // Back in the main window, the keyboard is in the box of what was renamed.
    (state_.kind == RenameKind::Name ? main_.cmbName : main_.cmbAlias)->setFocus();
    close();
}

void frmRename::onCancel() {
    renameCancel(state_);
    close();
}

} // namespace quorlyn::ui
