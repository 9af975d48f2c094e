// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmabout.h"

#include "help/about.h"
#include "ui/artwork.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/qtext.h"
#include "ui/units.h"

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 3915;
constexpr int kHeightTwips = 3120;

QLabel* label(QWidget* parent, const char* name, std::string_view caption, QRect r) {
    auto* l = new QLabel(qs(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setGeometry(r);
    paintLabel(l, 0x00FFFFFF, 0x00000000);
    return l;
}

} // namespace

frmAbout::frmAbout(frmMain& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle(qs(kAboutCaption));
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, 0x00FFFFFF);

    lblTitle = label(this, "lblTitle", kAboutTitle, twipsRect(120, 120, 3615, 255));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = label(this, "lblVersion", kAboutVersion, twipsRect(120, 480, 3615, 255));
    // The licence, in the room between the version and the logo.
    lblLicence = label(this, "lblLicence", kAboutLicence, twipsRect(120, 840, 3615, 855));

    picLogo = new QLabel(this);
    picLogo->setObjectName("picLogo");
    picLogo->setGeometry(twipsRect(1800, 1920, 1935, 1095));
    picLogo->setAlignment(Qt::AlignCenter);
    picLogo->setPixmap(logoPicture(picLogo->size(), devicePixelRatio()));
    picLogo->setAccessibleName("Quorlyn logo");

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipsRect(240, 2280, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
