// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deferredtext.h"

#include "ui/accessibility.h"
#include "ui/qtext.h"
#include "ui/textlistmodel.h"

#include <QAccessible>
#include <QEvent>

#include <set>

namespace quorlyn::ui {
namespace {

// How many characters a box shows of a text's end before it takes it whole: far more than
// the widest box shows.
constexpr qsizetype kShownEnd = 1024;

// Every keeper that shows only the end of its text: they take it whole when a screen reader
// starts to listen.
std::set<DeferredText*>& deferredBoxes() {
    static std::set<DeferredText*> boxes;
    return boxes;
}

class ListenerStarts : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        const std::set<DeferredText*> boxes = deferredBoxes();
        for (DeferredText* d : boxes)
            d->takeWhole();
    }
};

void watchListeners() {
    static ListenerStarts* observer = [] {
        auto* o = new ListenerStarts;
        QAccessible::installActivationObserver(o);
        return o;
    }();
    (void)observer;
}

} // namespace

QString boxForm(std::string_view whole) {
    // At most 4 bytes a character: the last 4 * kShownEnd bytes hold kShownEnd characters.
    if (whole.size() <= static_cast<std::size_t>(kDeferredLength)) return qs(whole);
    std::size_t from = whole.size() - static_cast<std::size_t>(kShownEnd) * 4;
    while (from > 0 && (static_cast<unsigned char>(whole[from]) & 0xC0) == 0x80)
        --from;
    QString end = qs(whole.substr(from)).right(kShownEnd);
    if (end.front().isLowSurrogate()) end.remove(0, 1);
    return end;
}

DeferredText* DeferredText::of(QLineEdit* edit) {
    for (QObject* child : edit->children())
        if (auto* d = dynamic_cast<DeferredText*>(child)) return d;
    return new DeferredText(edit);
}

DeferredText::DeferredText(QLineEdit* edit) : QObject(edit), edit_(edit) {
    watchListeners();
    edit_->installEventFilter(this);
    // A combo box hands its keys and focus to its line edit itself, past the line edit's filters.
    if (auto* box = qobject_cast<QComboBox*>(edit->parentWidget()); box && box->lineEdit() == edit) {
        box_ = box;
        box_->installEventFilter(this);
    }
    connect(edit_, &QLineEdit::textChanged, this, &DeferredText::changedBehindUs);
}

void DeferredText::setBoxText(const QString& t) {
    setting_ = true;
    edit_->setText(t);
    setting_ = false;
}

void DeferredText::show(const std::string& text) {
    if (text.size() <= static_cast<std::size_t>(kDeferredLength) || screenReaderListens()) {
        deferred_ = false;
        whole_.clear();
        deferredBoxes().erase(this);
        setBoxText(qs(text));
        return;
    }
    whole_ = text;
    deferred_ = true;
    deferredBoxes().insert(this);
    setBoxText(boxForm(whole_));
}

bool DeferredText::holds(const std::string& text) const {
    if (deferred_) return whole_ == text;
    // A UTF-8 text of n bytes has between n / 3 and n UTF-16 units: no converting a long text
    // to see that the box holds something else.
    const auto units = static_cast<std::size_t>(edit_->text().size());
    if (units > text.size() || units * 3 < text.size()) return false;
    return edit_->text() == qs(text);
}

DeferredText::~DeferredText() {
    deferredBoxes().erase(this);
}

void DeferredText::takeWhole() {
    if (!deferred_) return;
    deferred_ = false;
    deferredBoxes().erase(this);
    const std::string whole = std::move(whole_);
    whole_.clear();
    setBoxText(qs(whole)); // the caret at the end, as the box had it
}

// A combo box puts the text of the item it makes current into its line edit (the model gives
// a long item in its boxForm): the box then shows the end of that item, and takes it whole when
// reached. Any other change the user did not type is a text of its own.
void DeferredText::changedBehindUs(const QString& t) {
    if (setting_ || edit_->isModified()) return;
    const auto* model = box_ ? qobject_cast<const TextListModel*>(box_->model()) : nullptr;
    const int current = box_ ? box_->currentIndex() : -1;
    if (model && current >= 0 && static_cast<std::size_t>(current) < model->items().size()) {
        const std::string& item = model->items()[static_cast<std::size_t>(current)];
        if (item.size() > static_cast<std::size_t>(kDeferredLength) && t == boxForm(item)) {
            if (screenReaderListens()) {
                setBoxText(qs(item));
                deferred_ = false;
                return;
            }
            whole_ = item;
            deferred_ = true;
            deferredBoxes().insert(this);
            return;
        }
    }
    deferred_ = false;
    whole_.clear();
    deferredBoxes().erase(this);
}

bool DeferredText::eventFilter(QObject*, QEvent* event) {
    if (!deferred_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        takeWhole();
        break;
    default:
        break;
    }
    return false;
}

} // namespace quorlyn::ui
