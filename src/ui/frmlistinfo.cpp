// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmlistinfo.h"

#include "app/textsurface.h"
#include "ui/accessibility.h"
#include "ui/frmmain.h"
#include "ui/qtext.h"

#include <QFontMetrics>
#include <QLocale>

namespace quorlyn::ui {
namespace {

// Three rows: a caption and, right of it, what the list has.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblStats0", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmListInfo", "List Name"), .left = 120, .top = 120,
     .width = 975, .height = 255, .back = kCaptionGrey},
    {.name = "lblShow0", .kind = ControlKind::Label, .left = 1200, .top = 120, .width = 855,
     .height = 255, .back = kWhite},
    {.name = "lblStats1", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmListInfo", "# of Names"), .left = 120,
     .top = 480, .width = 975, .height = 255, .back = kCaptionGrey},
    {.name = "lblShow1", .kind = ControlKind::Label, .left = 1200, .top = 480, .width = 855,
     .height = 255, .back = kWhite},
    {.name = "lblStats2", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmListInfo", "# of Alias'"), .left = 120,
     .top = 840, .width = 975, .height = 255, .back = kCaptionGrey},
    {.name = "lblShow2", .kind = ControlKind::Label, .left = 1200, .top = 840, .width = 855,
     .height = 255, .back = kWhite},
    {.name = "cmdOK", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmListInfo", "OK"), .left = 600, .top = 1200,
     .width = 975, .height = 375, .press = Press::Default},
};
// clang-format on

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

frmListInfo::frmListInfo(frmMain& main) : Window(&main, kDesign, tr("List Info")) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    for (int i = 0; i < 3; ++i) {
        lblStats[i] = c.get<QLabel>("lblStats", i);
        lblShow[i] = c.get<QLabel>("lblShow", i);
        foldIntoFigure(lblStats[i]); // the figure is heard with the caption's words
    }
    cmdOK = c.get<QPushButton>("cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    // Load: the counts are taken now and never again while the window is open.
    // A list that could not be read is told on the main window's status line.
    main.command([&] { state_ = loadListInfo(main.state(), main.context()); });
    render();
}

namespace {
// A count as the user's locale writes it (11.010 in German); none before the list was read.
QString figure(const std::string& count) {
    bool ok = false;
    const int n = qs(count).toInt(&ok);
    return ok ? QLocale().toString(n) : qs(count);
}
} // namespace

void frmListInfo::render() {
    const QString name = qs(state_.listName);
    const QString shown = elidedToFit(lblShow[0], name, lblShow[0]->width());
    lblShow[0]->setText(shown);
    lblShow[0]->setToolTip(shown == name ? QString() : name);
    lblShow[1]->setText(figure(state_.names));
    lblShow[2]->setText(figure(state_.aliases));
    // A screen reader hears each figure with what it counts in full words ("Number of names:
    // 4"), the name whole also where it shows cut. A reader tells a dialog's texts of three
    // words or more as the dialog opens, in every language: the captions alone may be
    // shorter.
    lblShow[0]->setAccessibleName(tr("List name: %1").arg(name));
    lblShow[1]->setAccessibleName(tr("Number of names: %1").arg(lblShow[1]->text()));
    lblShow[2]->setAccessibleName(tr("Number of aliases: %1").arg(lblShow[2]->text()));
}

} // namespace quorlyn::ui
