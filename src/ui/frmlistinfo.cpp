// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmlistinfo.h"

#include "tools/textsurface.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/units.h"
#include "ui/windowplacement.h"

#include <QFontMetrics>

namespace quorlyn::ui {
namespace {
// The designed outer size is 2175 x 1665 twips; the client area is made tall enough to hold
// cmdOK (its bottom is at 1575) with the same margin as above the first row.
constexpr int kWidthTwips = 2175;
constexpr int kHeightTwips = 1695;
constexpr std::int32_t kLabelGrey = 0x00E0E0E0;
constexpr std::array<int, 3> kRowTops = {120, 480, 840};
constexpr std::array<const char*, 3> kCaptions = {"List Name", "# of Names", "# of Alias'"};
} // namespace

QString elidedToFit(const QLabel* label, const QString& text, int width) {
    const QFontMetrics fm(label->font());
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    QString kept = text;
    while (!kept.isEmpty() && fm.horizontalAdvance(kept + dots) > width)
        kept.chop(1);
    return kept + dots;
}

frmListInfo::frmListInfo(frmMain& main) : QDialog(&main) {
    setObjectName("frmListInfo");
    setWindowTitle("List Info");
    setFixedWindowFlags(this);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, kWhite);

    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        lblStats[i] = new QLabel(kCaptions[i], this);
        lblStats[i]->setObjectName("lblStats" + n);
        lblStats[i]->setGeometry(twipsRect(120, kRowTops[i], 975, 255));
        lblStats[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paintLabel(lblStats[i], kLabelGrey, textcolor::Black);

        lblShow[i] = new QLabel(this);
        lblShow[i]->setObjectName("lblShow" + n);
        lblShow[i]->setGeometry(twipsRect(1200, kRowTops[i], 855, 255));
        lblShow[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paintLabel(lblShow[i], kWhite, textcolor::Black);
    }

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipsRect(600, 1200, 975, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    discardWhenFinished(this);

    // Load: the counts are taken now and never again while the window is open.
    state_ = loadListInfo(main.state(), main.context());
    render();
    main.render(); // a list that could not be read is told on its status line
}

void frmListInfo::render() {
    const QString name = QString::fromStdString(state_.listName);
    const QString shown = elidedToFit(lblShow[0], name, lblShow[0]->width());
    lblShow[0]->setText(shown);
    lblShow[0]->setToolTip(shown == name ? QString() : name);
    lblShow[0]->setAccessibleName(name); // read whole, also where it shows cut
    lblShow[1]->setText(QString::fromStdString(state_.names));
    lblShow[2]->setText(QString::fromStdString(state_.aliases));
}

void frmListInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
