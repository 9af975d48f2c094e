// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmabout.h"

#include "app/about.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/qtext.h"

namespace quorlyn::ui {
namespace {

// Shows a fixed dialog with the program's title, version, licence and logo. The table gives places
// and sizes; buildControls turns it into widgets, and the constructor fetches each by name and
// fills in the texts and picture the table leaves blank. Nothing is updated afterwards: OK just
// accepts the dialog.
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// The texts are the program's own (app/about.h); the licence fills the room between the
// version and the logo.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblTitle", .kind = ControlKind::Text, .left = 120, .top = 120, .width = 3615,
     .height = 255, .back = kWhite, .align = kCentred},
    {.name = "lblVersion", .kind = ControlKind::Text, .left = 120, .top = 480, .width = 3615,
     .height = 255, .back = kWhite, .align = kCentred},
    {.name = "lblLicence", .kind = ControlKind::Text, .left = 120, .top = 840, .width = 3615,
     .height = 855, .back = kWhite, .align = kCentred},
    {.name = "picLogo", .kind = ControlKind::Label, .left = 1800, .top = 1920, .width = 1935,
     .height = 1095, .align = Qt::AlignCenter,
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmAbout", "Quorlyn logo")},
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmAbout", "OK"), .left = 240, .top = 2280,
     .width = 1260, .height = 345, .press = Press::Default},
};
// clang-format on

} // namespace

frmAbout::frmAbout(QWidget& owner)
    : Window(&owner, kDesign, QCoreApplication::translate(kAboutContext, kAboutCaption)) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    lblTitle = c.get<QLabel>("lblTitle");
    lblTitle->setText(qs(kAboutTitle));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = c.get<QLabel>("lblVersion");
    lblVersion->setText(
        QCoreApplication::translate(kAboutContext, kAboutVersion).arg(qs(kProgramVersion)));
    // A reader tells a dialog's texts of three words or more as it opens: the name is heard
    // with the version, which is not heard again on its own.
    lblTitle->setAccessibleName(lblTitle->text() + u' ' + lblVersion->text());
    foldIntoFigure(lblVersion);
    lblLicence = c.get<QLabel>("lblLicence");
    lblLicence->setText(QCoreApplication::translate(kAboutContext, kAboutLicence));
    picLogo = c.get<QLabel>("picLogo");
    picLogo->setPixmap(logoPicture(picLogo->size(), devicePixelRatio()));
    cmdOK = c.get<QPushButton>("cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}

} // namespace quorlyn::ui
