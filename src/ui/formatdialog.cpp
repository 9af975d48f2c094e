// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formatdialog.h"

#include "mainwindow/mainwindowstate.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/frmmain.h"
#include "ui/listtext.h"
#include "ui/units.h"
#include "ui/windowplacement.h"

namespace quorlyn::ui {

FormatDialog::FormatDialog(frmMain& main, const char* objectName, const QString& caption,
                           int widthTwips, int heightTwips)
    : QDialog(&main), main_(main) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedWindowFlags(this);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    paintBackground(this, kWhite);
    discardWhenFinished(this);
}

void FormatDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

QString FormatDialog::controlName(const char* name, int index) {
    QString n = QString::fromLatin1(name);
    if (index >= 0) n += QString::number(index);
    return n;
}

QLabel* FormatDialog::label(const QString& name, const QString& caption, QRect r, std::int32_t back,
                            std::int32_t text, Qt::Alignment align) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(align);
    paintLabel(l, back, text);
    return l;
}

QLineEdit* FormatDialog::box(const QString& name, QRect r) {
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    b->setGeometry(r);
    removeLengthLimit(b);
    return b;
}

QFrame* FormatDialog::line(const char* name, QRect r, QFrame::Shape shape) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(r);
    return f;
}

void FormatDialog::buttons(int top, int widthTwips, int okLeft, int defaultsLeft, int cancelLeft) {
    auto make = [this, top, widthTwips](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twipsRect(left, top, widthTwips, 375));
        return b;
    };
    cmdOK = make("cmdOK", "OK", okLeft);
    cmdDefaults = make("cmdDefaults", "Defaults", defaultsLeft);
    cmdCancel = make("cmdCancel", "Cancel", cancelLeft);
    cmdOK->setDefault(true);
    // Cancel, Escape and the frame all close the dialog without any other effect.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormatDialog::finish(DialogEnd end) {
    main_.render();
    if (end == DialogEnd::Close) accept();
}

void FormatDialog::showText(QLineEdit* box, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (box->text() != t) box->setText(t);
}

} // namespace quorlyn::ui
