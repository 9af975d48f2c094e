// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmrename.h"

#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/units.h"

namespace quorlyn::ui {
namespace {
constexpr int kClientWidthTwips = 3495;
constexpr int kClientHeightTwips = 1200;
constexpr std::int32_t kLabelGrey = 0x00E0E0E0;
constexpr std::int32_t kBlack = 0x00000000;

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect r) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    // Enter and Escape press neither button; Space presses the one that has the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
} // namespace

// A tool window of the main window: it stays in front of it and has no task bar entry.
frmRename::frmRename(frmMain& main, RenameKind kind, const char* objectName, const QString& title)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
    state_.kind = kind;
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    paintBackground(this, kWhite);

    lblRename = new QLabel("Choose a new name...", this);
    lblRename->setObjectName("lblRename");
    lblRename->setGeometry(twipsRect(120, 120, 3255, 255));
    lblRename->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintLabel(lblRename, kLabelGrey, kBlack);

    txtRename = new QLineEdit(this);
    txtRename->setObjectName("txtRename");
    txtRename->setGeometry(twipsRect(120, 480, 3255, 285));
    refuseUncarriable(txtRename);
    lblRename->setBuddy(txtRename);

    cmdChange = button(this, "cmdChange", "Change", twipsRect(120, 840, 1575, 255));
    cmdCancel = button(this, "cmdCancel", "Cancel", twipsRect(1800, 840, 1575, 255));

    setTabOrder(txtRename, cmdChange);
    setTabOrder(cmdChange, cmdCancel);

    connect(txtRename, &QLineEdit::textChanged, this,
            [this](const QString& t) { state_.txtRename = t.toStdString(); });
    connect(cmdChange, &QPushButton::clicked, this, &frmRename::onChange);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRename::onCancel);
    txtRename->setFocus();
}

void frmRename::onChange() {
    // The list, name and alias are the main window's at this moment.
    const ListStepKind kind =
        state_.kind == RenameKind::Name ? ListStepKind::RenameName : ListStepKind::RenameAlias;
    main_.changeList(kind, [this] { return renameChange(state_, main_.state(), main_.context()); });
    main_.render();
    if (state_.open) return;
    // Back in the main window, the keyboard is in the box of what was renamed.
    (state_.kind == RenameKind::Name ? main_.cmbName : main_.cmbAlias)->setFocus();
    close();
}

void frmRename::onCancel() {
    renameCancel(state_);
    close();
}

void frmRename::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
