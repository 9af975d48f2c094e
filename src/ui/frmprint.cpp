// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmprint.h"

#include "ui/frmmain.h"
#include "ui/printersurface.h"
#include "ui/qtext.h"

#include <QMouseEvent>

namespace quorlyn::ui {
namespace {

constexpr Qt::Alignment kMiddle = Qt::AlignLeft | Qt::AlignVCenter;

// The preview is the window's own surface left of Line1; the controls stand over it. The two
// captions leave room for a check mark, so that they line up with the boxes below; the
// boxes of the fields take the list's captions.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "preview", .kind = ControlKind::Surface, .left = 0, .top = 0, .width = 8160,
     .height = 5040, .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "Preview")},
    {.name = "Line1", .kind = ControlKind::VLine, .left = 8160, .top = 0, .width = 15,
     .height = 5040},
    {.name = "Line2", .kind = ControlKind::HLine, .left = 0, .top = 195, .width = 8160,
     .height = 15},
    {.name = "Line3", .kind = ControlKind::HLine, .left = 0, .top = 585, .width = 8160,
     .height = 15},
    {.name = "cmdPrint", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "Print"), .left = 8280, .top = 120,
     .width = 735, .height = 495, .press = Press::Default},
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "Cancel"), .left = 9120, .top = 120,
     .width = 735, .height = 495, .press = Press::Focused, .escape = true},
    {.name = "ckbList", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "      List Name"), .left = 8280,
     .top = 720, .width = 1575, .height = 255, .back = kCaptionGrey, .align = kMiddle},
    {.name = "ckbName", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "      Name"), .left = 8280, .top = 1080,
     .width = 1575, .height = 255, .back = kCaptionGrey, .align = kMiddle},
    {.name = "ckbAlias", .kind = ControlKind::CheckBox,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmPrint", "Alias'"), .left = 8280, .top = 1440,
     .width = 1575, .height = 255, .back = kCaptionGrey},
    {.name = "ckbField", .kind = ControlKind::CheckBox, .left = 8280, .top = 1800, .width = 1575,
     .height = 255, .back = kCaptionGrey, .count = kFieldCount, .step = 360, .first = 1},
};
// clang-format on

} // namespace

frmPrint::frmPrint(frmMain& main) : Window(nullptr, kDesign, tr("Print")), main_(&main) {
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Qt::black);
    setPalette(text);

    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    preview = c.get<WidgetSurface>("preview");
    // Its lines are as high as the rows of the window's table, so that Line2 lies under the
    // header and Line3 under the two caption lines: the largest size of the program's font
    // that fits.
    const int row = twipsToPixels(195);
    QFont font = preview->font();
    for (int px = row; px > 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= row) break;
    }
    preview->setFont(font);
    Line1 = c.get<QFrame>("Line1");
    Line2 = c.get<QFrame>("Line2");
    Line3 = c.get<QFrame>("Line3");
    cmdPrint = c.get<QPushButton>("cmdPrint");
    cmdCancel = c.get<QPushButton>("cmdCancel");
    ckbList = c.get<QLabel>("ckbList");
    ckbName = c.get<QLabel>("ckbName");
    for (QLabel* l : {ckbList, ckbName}) {
        l->setAccessibleName(l->text().trimmed()); // the room for a check mark is not read
        // A click on a label is not a click on the free surface.
        l->setAttribute(Qt::WA_NoMousePropagation);
    }
    ckbAlias = c.get<QCheckBox>("ckbAlias");
    for (int k = 1; k <= kFieldCount; ++k)
        ckbField[k - 1] = c.get<QCheckBox>("ckbField", k);
    // The boxes first, then Print and Cancel, then the preview's text: the window opens on
    // the choice of what goes on paper, so that Enter or Space at once prints no listing
    // nobody chose. Print is still the window's default button; Tab reaches it after the
    // last box.
    QWidget* previous = ckbAlias;
    const auto follows = [&](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (QCheckBox* b : ckbField)
        follows(b);
    follows(cmdPrint);
    follows(cmdCancel);
    ckbAlias->setFocus();
    // The preview follows a box however it changed: a click, Space, or a screen reader's Toggle.
    connect(ckbAlias, &QCheckBox::toggled, this, &frmPrint::refresh);
    for (QCheckBox* b : ckbField)
        connect(b, &QCheckBox::toggled, this, &frmPrint::refresh);

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::onPrint);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::onCancel);
    connect(preview, &WidgetSurface::clicked, this, &frmPrint::refresh);
    // Without the main window there is no list to show.
    connect(&main, &QObject::destroyed, this, &QWidget::close);

    renderCaptions(); // the design captions, until the list gives its own
    // A list that could not be read is told on the main window's status line.
    main.command([&] { loadPrintWindow(boxes_, main.context(), main.state()); });
    renderCaptions();
}

void frmPrint::readBoxes() {
    boxes_.alias = ckbAlias->checkState() == Qt::Checked;
    for (int k = 1; k <= kFieldCount; ++k)
        boxes_.field(k) = ckbField[k - 1]->checkState() == Qt::Checked;
}

void frmPrint::renderCaptions() {
    for (int k = 1; k <= kFieldCount; ++k)
        showText(ckbField[k - 1], literalCaption(qs(boxes_.caption(k))));
}

void frmPrint::refresh() {
    if (!main_) return;
    readBoxes();
    refreshprint(boxes_, main_->context(), main_->state(), *preview);
    renderCaptions();
    main_->render();
}

void frmPrint::onPrint() {
    if (!main_) return;
    readBoxes();
    const std::string title = main_->state().listName();
    std::unique_ptr<QPrinter> own;
    std::unique_ptr<SpoolJob> job; // its temporary file goes with it, whatever happened
    QPrinter* printer = nullptr;
    NoPrinter lack = NoPrinter::NoneSetUp;
    if (printerSource) {
        own = printerSource();
        printer = own.get();
    } else {
        const Spooler& to = spooler ? *spooler : systemSpooler();
        if ((job = SpoolJob::forDefaultPrinter(to)))
            printer = &job->printer();
        else if (to.hasPrinters())
            lack = NoPrinter::NoDefault;
    }
    std::unique_ptr<PrinterSurface> paper;
    if (printer) {
        printer->setDocName(qs(title));
        paper = std::make_unique<PrinterSurface>(*printer);
        if (job) paper->setHandOver([&job, &title] { return job->handOver(title); });
    }
    main_->command(
        [&] { printListing(boxes_, main_->context(), main_->state(), *preview, paper.get(), lack); });
}

void frmPrint::onCancel() {
    close();
}

void frmPrint::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the free surface right of the preview, between the controls.
    if (event->button() == Qt::LeftButton) refresh();
    QWidget::mouseReleaseEvent(event);
}

} // namespace quorlyn::ui
