// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filedialog.h"

#include "ui/frmmain.h"
#include "ui/qtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace quorlyn::ui {
namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8;

// The directory list indents each line by its depth below "/".
class IndentDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += index.data(kDepthRole).toInt() * kIndentPixels;
        return s;
    }
};

// While the file list has the focus and no file is current, its first row shows the focus
// frame without being chosen: the first Down arrow chooses it, as before.
class FirstRowFocusDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view && view->hasFocus() && !view->currentIndex().isValid() && index.row() == 0)
            option->state |= QStyle::State_HasFocus;
    }
};

// clang-format off
constexpr ControlDesign kName[] = {
    {.name = "lblList", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::FileDialog", "List"), .left = 120, .top = 120,
     .width = 495, .height = 255, .back = kCaptionGrey, .buddy = "txtList",
     .align = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "txtList", .kind = ControlKind::ListEdit, .left = 840, .top = 120, .width = 3855,
     .height = 285},
};
// clang-format on

// The three lists have no caption; a screen reader hears them by these names.
// clang-format off
constexpr ControlDesign kLists[] = {
    {.name = "cmdCancel", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::FileDialog", "Cancel"), .left = 2520, .top = 600,
     .width = 2175, .height = 375},
    {.name = "drvDrive", .kind = ControlKind::Combo, .left = 120, .top = 1200, .width = 4575,
     .height = 315, .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::FileDialog", "Drive")},
    {.name = "dirDirectory", .kind = ControlKind::List, .left = 120, .top = 1680, .width = 2175,
     .height = 2115, .back = kWhite,
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::FileDialog", "Directories")},
    {.name = "filFile", .kind = ControlKind::List, .left = 2520, .top = 1680, .width = 2175,
     .height = 2040, .back = kWhite,
     .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::FileDialog", "Files")},
};
// clang-format on

} // namespace

FileDialog::FileDialog(frmMain& main, const WindowDesign& design, const QString& title,
                       const char* action, const char* caption, const char* context)
    : Window(&main, design, title), main_(main) {
    const char* const own = staticMetaObject.className();
    const Controls name = buildControls(this, kName, own);
    lblList = name.get<QLabel>("lblList");
    txtList = name.get<QLineEdit>("txtList");
    // Enter in the name box or the file list presses it.
    const ControlDesign button{.name = action,
                               .kind = ControlKind::Button,
                               .caption = caption,
                               .left = 120,
                               .top = 600,
                               .width = 2175,
                               .height = 375,
                               .press = Press::Default};
    action_ = buildControls(this, {&button, 1}, context).get<QPushButton>(action);
    const Controls lists = buildControls(this, kLists, own);
    cmdCancel = lists.get<QPushButton>("cmdCancel");
    drvDrive = lists.get<QComboBox>("drvDrive");
    dirDirectory = lists.get<QListWidget>("dirDirectory");
    filFile = lists.get<QListWidget>("filFile");
    dirDirectory->setItemDelegate(new IndentDelegate(dirDirectory));
    filFile->setItemDelegate(new FirstRowFocusDelegate(filFile));
    dirDirectory->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Cancel, Escape and the frame close the dialog and change nothing else.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // drvDrive Change
    connect(drvDrive, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        browser().chooseDrive(index);
        renderLists();
    });
    // dirDirectory: a double click moves into the directory; Enter is taken in eventFilter,
    // so that it does not press the default button as well.
    connect(dirDirectory, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { enterDirectory(dirDirectory->row(item)); });
    dirDirectory->installEventFilter(this);
    // filFile Click, by mouse or by the arrow keys.
    connect(filFile, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!rendering_ && row >= 0) chooseFile(row);
    });
    connect(filFile, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseFile(filFile->row(item)); });
}

void FileDialog::enterDirectory(int row) {
    browser().enter(row);
    renderLists();
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dirDirectory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterDirectory(dirDirectory->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileDialog::renderLists() {
    rendering_ = true;
    const DirBrowser& b = browser();

    QStringList drives;
    for (const std::string& d : b.drives())
        drives << qs(d);
    QStringList shown;
    for (int i = 0; i < drvDrive->count(); ++i)
        shown << drvDrive->itemText(i);
    if (shown != drives) {
        const QSignalBlocker block(drvDrive);
        drvDrive->clear();
        drvDrive->addItems(drives);
    }
    for (std::size_t i = 0; i < b.drives().size(); ++i)
        if (b.drives()[i] == b.drive()) drvDrive->setCurrentIndex(static_cast<int>(i));
    // A screen reader tells the drive shown after the box's name.
    drvDrive->setAccessibleDescription(drvDrive->currentText());

    {
        const QSignalBlocker blockDirs(dirDirectory);
        const QSignalBlocker blockFiles(filFile);
        dirDirectory->clear();
        const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
        const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
        for (const DirEntry& e : b.directories()) {
            auto* item = new QListWidgetItem(e.open ? open : closed, qs(e.name), dirDirectory);
            item->setData(kDepthRole, e.depth);
            item->setToolTip(qs(e.path));
        }
        dirDirectory->setCurrentRow(b.currentEntry());
        // Where the user is, told with the list.
        dirDirectory->setAccessibleDescription(tr("Current folder: %1").arg(qs(b.path())));
        dirDirectory->scrollToItem(dirDirectory->currentItem());
        filFile->clear();
        for (const std::string& f : b.files())
            filFile->addItem(qs(f));
        // No file is current: the list getting the focus then chooses none (the view would
        // make the first one current), and the first Down arrow chooses the first file.
        filFile->setCurrentIndex(QModelIndex());
    }
    rendering_ = false;
}

} // namespace quorlyn::ui
