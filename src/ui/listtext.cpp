// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/listtext.h"

#include "core/codepage.h"
#include "ui/qtext.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <QInputMethodEvent>

#include <limits>
#include <memory>
#include <optional>

namespace quorlyn::ui {
namespace {

// The first character of TEXT that a list cannot keep, or nothing.
std::optional<char32_t> uncarriableIn(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (!quorlyn::isCarriable(c)) return c;
    return std::nullopt;
}

// The status line names a character the box refused, and whether it came by paste or by typing.
void sayRefused(QLineEdit* edit, char32_t c, bool pasted) {
    emit RefusedCharacters::news().refused(edit, c, pasted);
}

// Pastes as the box would, with the paste rule applied first. A text that still holds a
// character a list cannot keep is not pasted, and the status line names that character.
void pasteInto(QLineEdit* edit, QClipboard::Mode mode) {
    if (edit->isReadOnly()) return;
    const QString text = qs(pastedText(QGuiApplication::clipboard()->text(mode).toStdString()));
    if (const auto c = uncarriableIn(text)) {
        sayRefused(edit, *c, true);
        return;
    }
    if (mode == QClipboard::Selection) edit->deselect();
    edit->insert(text); // replaces the selection, as a paste does
}

// A key or an input method that would type a character a list cannot keep: the validator
// refuses it in any case; this says why, as for a paste.
bool refusedTyping(QLineEdit* edit, const QString& typed) {
    // Enter, Backspace, Escape and their kin carry a control character and type nothing.
    if (edit->isReadOnly() || typed.isEmpty() || typed[0] < u' ' || typed[0] == u'\x7f')
        return false;
    const auto c = uncarriableIn(typed);
    if (!c) return false;
    sayRefused(edit, *c, false);
    return true;
}

// The Paste item of a box's own context menu: named so by newer toolkits, and known by the
// paste keys its caption shows in any case.
QAction* pasteAction(const QMenu& menu) {
    const QString keys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu.actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().endsWith(keys)) return a;
    return nullptr;
}

// Takes the box's paste paths: the paste keys, the context menu's Paste and, where there is a
// selection clipboard, the middle button.
class PasteRule : public QObject {
  public:
    explicit PasteRule(QLineEdit* edit) : QObject(edit), edit_(edit) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                pasteInto(edit_, QClipboard::Clipboard);
                return true;
            }
            // Only what would be typed: Ctrl and Alt keys type nothing into the box.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                refusedTyping(edit_, key->text()))
                return true;
            break;
        }
        case QEvent::InputMethod:
            if (refusedTyping(edit_, static_cast<QInputMethodEvent*>(event)->commitString())) {
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                pasteInto(edit_, QClipboard::Selection);
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            const std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
            if (QAction* paste = pasteAction(*menu)) {
                disconnect(paste, &QAction::triggered, nullptr, nullptr);
                connect(paste, &QAction::triggered, edit_,
                        [edit = edit_] { pasteInto(edit, QClipboard::Clipboard); });
            }
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLineEdit* edit_;
};

} // namespace

bool isCarriable(const QString& text) {
    return !uncarriableIn(text);
}

QValidator::State ListTextValidator::validate(QString& input, int&) const {
    return isCarriable(input) ? Acceptable : Invalid;
}

namespace {

// Past this many characters a box's caret stops blinking: each blink repaints the box, and the
// toolkit draws a line edit's text whole, which for a megabyte takes a fifth of a second.
constexpr qsizetype kSteadyCaretLength = 65536;

// Keeps the timer of a box's text control from reaching it while the box holds a long text:
// that timer only makes the caret blink, so the caret stays as it shows.
class SteadyCaret : public QObject {
  public:
    explicit SteadyCaret(QLineEdit* edit) : QObject(edit), edit_(edit) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::Timer && edit_->text().size() > kSteadyCaretLength;
    }

  private:
    QLineEdit* edit_;
};

} // namespace

void removeLengthLimit(QLineEdit* edit) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    // The toolkit keeps a line edit's text, caret and blinking in a control object of its own.
    for (QObject* child : edit->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            child->installEventFilter(new SteadyCaret(edit));
}

RefusedCharacters& RefusedCharacters::news() {
    static RefusedCharacters one;
    return one;
}

void refuseUncarriable(QLineEdit* edit) {
    edit->setValidator(new ListTextValidator(edit));
    auto* rule = new PasteRule(edit);
    edit->installEventFilter(rule);
    // A combo box hands its keys to its line edit itself, past the line edit's filters.
    if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget()); box && box->lineEdit() == edit)
        box->installEventFilter(rule);
    removeLengthLimit(edit);
}

} // namespace quorlyn::ui
