// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filedialog.h"

#include "mainwindow/mainwindowstate.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/qtext.h"
#include "ui/units.h"
#include "ui/windowplacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace quorlyn::ui {
namespace {

constexpr int kWidthTwips = 4815;
constexpr int kHeightTwips = 3855;
constexpr std::int32_t kLightGrey = 0x00E0E0E0;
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

template <typename W> W* placed(W* w, const char* name, QRect r) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    return w;
}

} // namespace

FileDialog::FileDialog(frmMain& main, const char* objectName, const QString& caption,
                       const char* actionName, const QString& actionCaption)
    : QDialog(&main), main_(main) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedWindowFlags(this);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, kWhite);
    discardWhenFinished(this);

    lblList = placed(new QLabel("List", this), "lblList", twipsRect(120, 120, 495, 255));
    lblList->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    paintLabel(lblList, kLightGrey, 0x000000);
    txtList = placed(new QLineEdit(this), "txtList", twipsRect(840, 120, 3855, 285));
    refuseUncarriable(txtList);
    lblList->setBuddy(txtList);
    action_ =
        placed(new QPushButton(actionCaption, this), actionName, twipsRect(120, 600, 2175, 375));
    action_->setDefault(true); // Enter in the name box or the file list
    cmdCancel =
        placed(new QPushButton("Cancel", this), "cmdCancel", twipsRect(2520, 600, 2175, 375));
    drvDrive = placed(new QComboBox(this), "drvDrive", twipsRect(120, 1200, 4575, 315));
    // The three lists have no caption; a screen reader hears the drive shown and these names.
    dirDirectory = placed(new QListWidget(this), "dirDirectory", twipsRect(120, 1680, 2175, 2115));
    dirDirectory->setItemDelegate(new IndentDelegate(dirDirectory));
    dirDirectory->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paintTextBox(dirDirectory, kWhite, 0x000000);
    dirDirectory->setAccessibleName("Directories");
    filFile = placed(new QListWidget(this), "filFile", twipsRect(2520, 1680, 2175, 2040));
    paintTextBox(filFile, kWhite, 0x000000);
    filFile->setAccessibleName("Files");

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

void FileDialog::showText(QLineEdit* box, const std::string& text) {
    const QString t = qs(text);
    if (box->text() != t) box->setText(t);
}

void FileDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
