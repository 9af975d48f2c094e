// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmprint.h"

#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/printersurface.h"
#include "ui/units.h"

#include <QMouseEvent>

namespace quorlyn::ui {
namespace {

// The client area holds every designed control: the buttons end at 9855 twips, the last
// box at 4935, and Line1 runs down to 5040.
constexpr int kClientWidthTwips = 9975;
constexpr int kClientHeightTwips = 5040;
constexpr int kBoxLeft = 8280;
constexpr int kBoxWidth = 1575;
constexpr int kBoxHeight = 255;
constexpr std::int32_t kBoxBack = 0x00E0E0E0;

template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A check box shows "&" as an access key; a caption keeps its "&" as written.
QString asCaption(const std::string& text) {
    return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// A check box that a click anywhere on it toggles, not only on its mark and caption.
class WholeCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

frmPrint::frmPrint(frmMain& main)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(&main) {
    setObjectName("frmPrint");
    setWindowTitle("Print");
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    paintBackground(this, kWhite);
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Qt::black);
    setPalette(text);

    // The preview is the window's own surface left of Line1; the controls stand over it.
    preview = named(new WidgetSurface(this), "preview");
    preview->setGeometry(0, 0, twipsToPixels(8160), height());
    preview->setAccessibleName("Preview");
    // Its lines are as high as the designed rows, so that Line2 lies under the header and
    // Line3 under the two caption lines: the largest size of the program's font that fits.
    const int row = twipsToPixels(195);
    QFont font = preview->font();
    for (int px = row; px > 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= row) break;
    }
    preview->setFont(font);

    auto line = [this](const char* name, QFrame::Shape shape, QRect r) {
        auto* f = named(new QFrame(this), name);
        f->setFrameShape(shape);
        f->setFrameShadow(QFrame::Plain);
        f->setGeometry(r);
        return f;
    };
    Line1 = line("Line1", QFrame::VLine, QRect(twipsToPixels(8160), 0, 1, twipsToPixels(5040)));
    Line2 = line("Line2", QFrame::HLine, QRect(0, twipsToPixels(195), twipsToPixels(8160), 1));
    Line3 = line("Line3", QFrame::HLine, QRect(0, twipsToPixels(585), twipsToPixels(8160), 1));

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = named(new QPushButton(QString::fromLatin1(caption), this), name);
        b->setGeometry(twipsRect(left, 120, 735, 495));
        b->setAutoDefault(false);
        return b;
    };
    cmdPrint = button("cmdPrint", "Print", 8280);
    cmdCancel = button("cmdCancel", "Cancel", 9120);

    auto label = [this](const char* name, const char* caption, int top) {
        auto* l = named(new QLabel(QString::fromLatin1(caption), this), name);
        l->setAccessibleName(l->text().trimmed()); // the room for a check mark is not read
        l->setGeometry(twipsRect(kBoxLeft, top, kBoxWidth, kBoxHeight));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        paintLabel(l, kBoxBack, textcolor::Black);
        // A click on a label is not a click on the free surface.
        l->setAttribute(Qt::WA_NoMousePropagation);
        return l;
    };
    ckbList = label("ckbList", "      List Name", 720);
    ckbName = label("ckbName", "      Name", 1080);

    auto box = [this](const QByteArray& name, const QString& caption, int top) {
        QCheckBox* c = named(new WholeCheckBox(caption, this), name.constData());
        c->setGeometry(twipsRect(kBoxLeft, top, kBoxWidth, kBoxHeight));
        paintLabel(c, kBoxBack, textcolor::Black);
        c->setBackgroundRole(QPalette::Window); // a button's own role is Button
        connect(c, &QCheckBox::clicked, this, &frmPrint::refresh);
        return c;
    };
    ckbAlias = box("ckbAlias", "Alias'", 1440);
    for (int k = 1; k <= 9; ++k)
        ckbField[k - 1] = box("ckbField" + QByteArray::number(k), asCaption(boxes_.caption(k)),
                              1800 + 360 * (k - 1));

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::onPrint);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::onCancel);
    connect(preview, &WidgetSurface::clicked, this, &frmPrint::refresh);
    // Without the main window there is no list to show.
    connect(&main, &QObject::destroyed, this, &QWidget::close);

    loadPrintWindow(boxes_, main.context(), main.state());
    renderCaptions();
    main.render(); // a list that could not be read is told on its status line
}

void frmPrint::readBoxes() {
    boxes_.alias = ckbAlias->checkState() == Qt::Checked;
    for (int k = 1; k <= 9; ++k)
        boxes_.field(k) = ckbField[k - 1]->checkState() == Qt::Checked;
}

void frmPrint::renderCaptions() {
    for (int k = 1; k <= 9; ++k) {
        const QString caption = asCaption(boxes_.caption(k));
        if (ckbField[k - 1]->text() != caption) ckbField[k - 1]->setText(caption);
    }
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
    if (printerSource) {
        own = printerSource();
        printer = own.get();
    } else if ((job = SpoolJob::forDefaultPrinter(spooler ? *spooler : systemSpooler()))) {
        printer = &job->printer();
    }
    std::unique_ptr<PrinterSurface> paper;
    if (printer) {
        printer->setDocName(QString::fromStdString(title));
        paper = std::make_unique<PrinterSurface>(*printer);
        if (job) paper->setHandOver([&job, &title] { return job->handOver(title); });
    }
    printListing(boxes_, main_->context(), main_->state(), *preview, paper.get());
    main_->render();
}

void frmPrint::onCancel() {
    close();
}

void frmPrint::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the free surface right of the preview, between the controls.
    if (event->button() == Qt::LeftButton) refresh();
    QWidget::mouseReleaseEvent(event);
}

void frmPrint::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

} // namespace quorlyn::ui
