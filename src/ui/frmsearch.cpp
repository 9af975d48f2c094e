// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmsearch.h"

#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/units.h"
#include "ui/windowplacement.h"

namespace quorlyn::ui {
namespace {
constexpr int kWidthTwips = 5910;
constexpr int kHeightTwips = 2745;
constexpr int kLineTwips = 4080; // Line1: the result area lies left of it
constexpr std::int32_t kLabelGrey = 0x00E0E0E0;
} // namespace

frmSearch::frmSearch(frmMain& main) : QDialog(&main), main_(main) {
    setObjectName("frmSearch");
    setWindowTitle("Search");
    setFixedWindowFlags(this);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, kWhite);

    surface = new WidgetSurface(this);
    surface->setObjectName("surface");
    surface->setGeometry(0, 0, twipsToPixels(kLineTwips), height());
    surface->setColor(textcolor::Black);
    surface->setAccessibleName("Search results");

    lblSearch = new QLabel("Enter a word...", this);
    lblSearch->setObjectName("lblSearch");
    lblSearch->setGeometry(twipsRect(4200, 120, 1575, 255));
    lblSearch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintLabel(lblSearch, kLabelGrey, textcolor::Black);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    txtSearch->setGeometry(twipsRect(4200, 480, 1575, 285));
    refuseUncarriable(txtSearch);
    lblSearch->setBuddy(txtSearch);

    cmdSearch = new QPushButton("Search", this);
    cmdSearch->setObjectName("cmdSearch");
    cmdSearch->setGeometry(twipsRect(4200, 840, 735, 495));
    cmdSearch->setDefault(true); // Enter in the text box presses it

    cmdDone = new QPushButton("Done", this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setGeometry(twipsRect(5040, 840, 735, 495));

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setGeometry(twipsToPixels(kLineTwips), 0, 1, twipsToPixels(2760));

    setTabOrder(txtSearch, cmdSearch);
    setTabOrder(cmdSearch, cmdDone);

    connect(txtSearch, &QLineEdit::textEdited, this,
            [this](const QString& t) { state_.searchText = t.toStdString(); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::onSearch);
    connect(cmdDone, &QPushButton::clicked, this, &QWidget::close);
    discardWhenFinished(this);
    txtSearch->setFocus();
}

void frmSearch::onSearch() {
    search(state_, main_.state(), main_.context(), *surface);
    render();
    main_.render(); // a list that could not be read is told on its status line
}

void frmSearch::render() {
    const QString t = QString::fromStdString(state_.searchText);
    if (txtSearch->text() != t) txtSearch->setText(t);
    if (state_.focusSearchText) {
        txtSearch->setFocus();
        state_.focusSearchText = false;
    }
}

void frmSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
