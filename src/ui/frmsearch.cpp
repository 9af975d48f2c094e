// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmsearch.h"

#include "ui/frmmain.h"

namespace quorlyn::ui {
namespace {

// clang-format off
constexpr ControlDesign kControls[] = {
    // The result area: the hits are drawn left of Line1.
    {.name = "surface", .kind = ControlKind::Surface, .left = 0, .top = 0, .width = 4080,
     .height = 2745,
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmSearch", "Search results")},
    {.name = "lblSearch", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmSearch", "Enter a word..."), .left = 4200,
     .top = 120, .width = 1575, .height = 255, .back = kCaptionGrey, .buddy = "txtSearch"},
    {.name = "txtSearch", .kind = ControlKind::ListEdit, .left = 4200, .top = 480, .width = 1575,
     .height = 285},
    // Enter in the text box presses Search.
    {.name = "cmdSearch", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmSearch", "Search"), .left = 4200, .top = 840,
     .width = 735, .height = 495, .press = Press::Default},
    {.name = "cmdDone", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmSearch", "Done"), .left = 5040, .top = 840,
     .width = 735, .height = 495},
    {.name = "Line1", .kind = ControlKind::VLine, .left = 4080, .top = 0, .width = 15,
     .height = 2760},
};
// clang-format on

} // namespace

frmSearch::frmSearch(frmMain& main) : Window(&main, kDesign, tr("Search")), main_(main) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    surface = c.get<WidgetSurface>("surface");
    surface->setColor(textcolor::Black);
    surface->setReadAloud(true); // the hits are read as they are found
    surface->setReadWhole(true); // every hit is reached, also those below the bottom
    lblSearch = c.get<QLabel>("lblSearch");
    txtSearch = c.get<QLineEdit>("txtSearch");
    cmdSearch = c.get<QPushButton>("cmdSearch");
    cmdDone = c.get<QPushButton>("cmdDone");
    Line1 = c.get<QFrame>("Line1");

    connect(txtSearch, &QLineEdit::textEdited, this,
            [this](const QString& t) { state_.searchText = t.toStdString(); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::onSearch);
    connect(cmdDone, &QPushButton::clicked, this, &QWidget::close);
    txtSearch->setFocus();
}

void frmSearch::onSearch() {
    main_.command([this] { search(state_, main_.state(), main_.context(), *surface); });
    render();
}

void frmSearch::render() {
    showText(txtSearch, state_.searchText);
    // A screen reader tells how many results there are with the results, however many show.
    const QString count = state_.hits < 0    ? QString()
                          : state_.hits == 0 ? tr("No matches")
                          : state_.hits == 1 ? tr("1 match")
                                             : tr("%1 matches").arg(state_.hits);
    surface->setAccessibleDescription(count);
    if (state_.focusSearchText) {
        txtSearch->setFocus();
        state_.focusSearchText = false;
    }
}

} // namespace quorlyn::ui
