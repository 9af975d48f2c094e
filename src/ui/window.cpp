// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window.h"

#include "ui/accessibility.h"
#include "ui/glyphroom.h"
#include "ui/listtext.h"
#include "ui/qtext.h"
#include "ui/widgetsurface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace quorlyn::ui {
namespace {

// Enter presses a button that has the focus, in every window: the toolkit's button does so
// only in a dialog, and not even there when it may never be the default.
class Button : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click(); // held down, it presses once, as Space does
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    // Drawn as the style draws a button, but where the style leaves its caption less height
    // than the letters' accents and descenders need, the caption gets that room.
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionButton o;
        initStyleOption(&o);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
        const QRect room = withGlyphRoom(contents, font());
        if (room == contents) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter p(this);
        p.drawControl(QStyle::CE_PushButtonBevel, o);
        QStyleOptionButton caption = o;
        caption.rect = room;
        p.drawControl(QStyle::CE_PushButtonLabel, caption);
        if (o.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(o);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &o, this);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

class WholeCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* make(QWidget* parent, const ControlDesign& c, const QString& caption) {
    switch (c.kind) {
    case ControlKind::Label: {
        auto* l = new QLabel(caption, parent);
        l->setAlignment(c.align);
        keepGlyphRoom(l);
        return l;
    }
    case ControlKind::Swatch: {
        auto* l = new NamedLabel(parent); // a NamedLabel before its text brings its interface
        l->setText(caption);
        l->setAlignment(c.align);
        keepGlyphRoom(l);
        return l;
    }
    case ControlKind::Text: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText); // leading spaces and "<" stay as written
        l->setText(caption);
        l->setAlignment(c.align);
        keepGlyphRoom(l);
        return l;
    }
    case ControlKind::Edit: {
        auto* e = new QLineEdit(parent);
        removeLengthLimit(e);
        keepGlyphRoom(e);
        return e;
    }
    case ControlKind::ListEdit: {
        auto* e = new QLineEdit(parent);
        refuseUncarriable(e);
        keepGlyphRoom(e);
        return e;
    }
    case ControlKind::Button: {
        auto* b = new Button(caption, parent);
        if (c.press == Press::Default) b->setDefault(true);
        if (c.press == Press::Focused) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        return b;
    }
    case ControlKind::HLine:
    case ControlKind::VLine: {
        auto* f = new QFrame(parent);
        f->setFrameShape(c.kind == ControlKind::HLine ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        leaveUnheard(f); // it parts the window; a reader has nothing to read in it
        return f;
    }
    case ControlKind::Combo:
        return new CaptionedComboBox(parent); // named by its caption, as a list box is
    case ControlKind::List:
        return new QListWidget(parent);
    case ControlKind::Surface:
        return new WidgetSurface(parent);
    case ControlKind::ListBox: {
        auto* b = new CaptionedComboBox(parent);
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text as an item
        b->setCompleter(nullptr);                // no inline completion
        b->setDuplicatesEnabled(true);
        b->setFocusPolicy(Qt::StrongFocus); // the wheel gives no focus (the main window's filter)
        // A typed text that equals an item is no choice, even when the box has no current
        // item: only a click or the arrow keys choose (the box would choose it on Enter).
        QObject::disconnect(b->lineEdit(), &QLineEdit::editingFinished, b, nullptr);
        // Every item is one line of the same font: the list lays them out without measuring
        // each, which for 10,000 aliases is the difference between a slow drop-down and none.
        if (auto* list = qobject_cast<QListView*>(b->view())) list->setUniformItemSizes(true);
        refuseUncarriable(b->lineEdit());
        keepGlyphRoom(b->lineEdit());
        return b;
    }
    case ControlKind::CheckBox: {
        auto* b = new WholeCheckBox(caption, parent);
        b->setBackgroundRole(QPalette::Window); // painted as a label: a button's own is Button
        return b;
    }
    }
    return nullptr;
}

void paint(QWidget* w, const ControlDesign& c) {
    if (c.back == kUnpainted) return;
    if (c.kind == ControlKind::Label || c.kind == ControlKind::Text ||
        c.kind == ControlKind::Swatch || c.kind == ControlKind::CheckBox)
        paintLabel(w, c.back, c.text);
    else
        paintTextBox(w, c.back, c.text);
}

} // namespace

Qt::WindowFlags frameFlags(const WindowFrame& frame) {
    Qt::WindowFlags f = (frame.taskBar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame.systemMenu) f |= Qt::WindowSystemMenuHint;
    if (frame.fixedSize) f |= Qt::MSWindowsFixedSizeDialogHint;
    return f;
}

QString Controls::key(const char* name, int index) {
    QString k = QString::fromLatin1(name);
    if (index >= 0) k += QString::number(index);
    return k;
}

void Controls::wrongControl(const QString& name, const char* kind) const {
    const QWidget* made = made_.value(name);
    qFatal("%s: %s", qPrintable(name),
           made ? qPrintable(QStringLiteral("is a %1, not a %2")
                                 .arg(QLatin1String(made->metaObject()->className()),
                                      QLatin1String(kind)))
                : "no control of that name");
}

Controls buildControls(QWidget* parent, std::span<const ControlDesign> table, const char* context) {
    Controls made;
    auto one = [&](const ControlDesign& c, int index) {
        QString caption = c.caption ? QCoreApplication::translate(context, c.caption) : QString();
        if (index >= 0 && caption.contains(QLatin1String("%1"))) caption = caption.arg(index + 1);
        QWidget* w = make(parent, c, caption);
        const QString name = Controls::key(c.name, index < 0 ? -1 : c.first + index);
        w->setObjectName(name);
        w->setGeometry(twipsRect(c.left, c.top + c.step * std::max(index, 0), c.width, c.height));
        paint(w, c);
        if (c.accessibleName)
            w->setAccessibleName(QCoreApplication::translate(context, c.accessibleName));
        if (c.escape) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent);
            auto* button = qobject_cast<QPushButton*>(w);
            if (!button)
                qFatal("%s: only a button is pressed by Escape", qPrintable(name));
            QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
        }
        if (c.description)
            w->setAccessibleDescription(QCoreApplication::translate(context, c.description));
        made.add(name, w);
    };
    // Neighbouring rows of the same count are the columns of one array of rows: they are made
    // row by row, so that the tab key goes along a row and then down.
    for (std::size_t r = 0; r < table.size();) {
        const int count = table[r].count;
        std::size_t end = r + 1;
        while (count > 1 && end < table.size() && table[end].count == count)
            ++end;
        if (count == 1) {
            one(table[r], -1);
        } else {
            for (int i = 0; i < count; ++i)
                for (std::size_t k = r; k < end; ++k)
                    one(table[k], i);
        }
        r = end;
    }
    // A label names its box: a screen reader hears the box by the label's caption.
    for (const ControlDesign& c : table) {
        if (!c.buddy) continue;
        for (int i = 0; i < c.count; ++i) {
            const int index = c.count > 1 ? c.first + i : -1;
            auto* label = made.get<QLabel>(c.name, index);
            auto* box = made.get<QWidget>(c.buddy, index);
            label->setBuddy(box);
            // A caption shortened to its room is heard in full words, on itself and its box.
            if (!label->accessibleName().isEmpty()) box->setAccessibleName(label->accessibleName());
        }
    }
    return made;
}

void showText(QLineEdit* box, const std::string& text) {
    showText(box, qs(text));
}

} // namespace quorlyn::ui
