// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/colors.h"
#include "ui/qtext.h"
#include "ui/widgetsurface.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorlyn::ui {
namespace {

// The drawn text as it is read, with the box each character is drawn in (surface coordinates):
// a run's letters where the painter puts them, the room between two runs shared out among the
// spaces that stand for it, and a line's end just right of its last letter.
struct SurfaceLayout {
    QString text;
    std::vector<QRectF> boxes; // one for each character of text (none when not asked for)
    // Where each run's text lies in text, with its color; the room between runs has none.
    struct Span {
        int start, end;
        std::int32_t color;
    };
    std::vector<Span> spans;
};

// The text alone (`places` false) costs one measure a run; each character's place costs one a
// character.
SurfaceLayout surfaceLayout(const WidgetSurface& surface, bool places = true) {
    const QFontMetricsF fm(surface.font());
    const double column = surface.columnWidth();
    const int lineHeight = surface.lineHeight();
    // What shows: the runs that start above the bottom (or below it, on a surface read whole)
    // and left of the right edge.
    std::vector<const TextRun*> shown;
    for (const TextRun& r : surface.runs())
        if (r.line >= 0 && (surface.readWhole() || r.line * lineHeight < surface.height()) &&
            (r.column - 1.0) * column < surface.width())
            shown.push_back(&r);
    std::stable_sort(shown.begin(), shown.end(), [](const TextRun* a, const TextRun* b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });

    SurfaceLayout out;
    int line = -1;
    double end = 1.0; // where the last piece of the current line ended, in columns
    auto box = [&](double from, double to) {
        if (!places) return;
        // Columns to pixels; what lies past the right edge is cut off, as the painter cuts it.
        const double right = surface.width();
        const double x0 = std::min((from - 1.0) * column, right);
        const double x1 = std::min((to - 1.0) * column, right);
        out.boxes.emplace_back(x0, static_cast<double>(line) * lineHeight, std::max(0.0, x1 - x0),
                               lineHeight);
    };
    auto newLine = [&] {
        if (line >= 0) {
            box(end, end);
            out.text += u'\n';
        }
        ++line;
        end = 1.0;
    };
    for (const TextRun* r : shown) {
        while (line < r->line)
            newLine();
        const QString text = qs(r->text);
        const double gap = r->column - end;
        // Pieces written one after the other touch; a tab or spaces leave room between them.
        if (gap >= 0.5) {
            const long spaces = std::max(1L, std::lround(gap));
            for (long i = 0; i < spaces; ++i) {
                out.text += u' ';
                box(end + gap * static_cast<double>(i) / static_cast<double>(spaces),
                    end + gap * static_cast<double>(i + 1) / static_cast<double>(spaces));
            }
        }
        // Each letter from the advance of the text before it to that of the text up to it, as
        // far as the surface draws the run; the letters after that lie past the right edge.
        const qsizetype drawn = qs(surface.shownPart(r->text)).size();
        const double pastTheEdge = 1.0 + surface.width() / column;
        double before = 0.0;
        for (qsizetype i = 0; places && i < text.size(); ++i) {
            if (i >= drawn) {
                box(pastTheEdge, pastTheEdge);
                continue;
            }
            const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const double after = fm.horizontalAdvance(text.left(i + n));
            for (qsizetype k = 0; k < n; ++k)
                box(r->column + before / column, r->column + after / column);
            before = after;
            i += n - 1;
        }
        out.spans.push_back({static_cast<int>(out.text.size()),
                             static_cast<int>(out.text.size() + text.size()), r->color});
        out.text += text;
        end = std::max(end, drawn < text.size() ? pastTheEdge
                                                : r->column + fm.horizontalAdvance(text) / column);
    }
    return out;
}

// A surface is one read-only text of several lines. It takes the focus by the tab key; its
// caret (the surface's, moved by moveSurfaceCaret) is drawn nowhere and nothing is selected. A
// screen reader reviews it by lines and words where they are drawn, so each character tells
// its place on the screen, and each run tells its color.
class SurfaceInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SurfaceInterface(WidgetSurface* surface)
        : QAccessibleWidget(surface, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown().text;
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString& all = shown().text;
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset < 0 ? static_cast<int>(all.size()) : endOffset,
                               startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().text.size()); }
    // A line is what the surface draws on it, with the line break after it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return line(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        line(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return line(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        line(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return line(end, startOffset, endOffset);
    }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        return std::clamp(surface()->caret(), 0, characterCount());
    }
    void setCursorPosition(int position) override {
        auto* s = static_cast<WidgetSurface*>(object());
        s->setCaret(std::clamp(position, 0, characterCount()));
        QAccessibleTextCursorEvent event(s, s->caret());
        QAccessible::updateAccessibility(&event);
    }
    // In screen coordinates, as the toolkit's own texts answer.
    QRect characterRect(int offset) const override {
        const std::vector<QRectF>& boxes = shown().boxes;
        if (offset < 0 || offset >= static_cast<int>(boxes.size())) return {};
        return boxes[static_cast<std::size_t>(offset)].toAlignedRect().translated(origin());
    }
    // The character drawn at the point, or the nearest one on its line; -1 off the text.
    int offsetAtPoint(const QPoint& point) const override {
        const QPointF p = point - origin();
        const std::vector<QRectF>& boxes = shown().boxes;
        int best = -1;
        double distance = 0.0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QRectF& b = boxes[i];
            if (p.y() < b.top() || p.y() >= b.bottom()) continue;
            if (p.x() >= b.left() && p.x() < b.right()) return static_cast<int>(i);
            const double d = std::min(std::abs(p.x() - b.left()), std::abs(p.x() - b.right()));
            if (best < 0 || d < distance) best = static_cast<int>(i), distance = d;
        }
        return best;
    }
    void scrollToSubstring(int, int) override {}
    // A run's color (the help's warnings are red); the room between runs has none.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const SurfaceLayout& l = shown();
        int from = 0, to = static_cast<int>(l.text.size());
        for (const SurfaceLayout::Span& span : l.spans) {
            if (offset >= span.start && offset < span.end) {
                *startOffset = span.start;
                *endOffset = span.end;
                const QColor c = toQColor(span.color);
                return QStringLiteral("color:rgb(%1,%2,%3);")
                    .arg(c.red())
                    .arg(c.green())
                    .arg(c.blue());
            }
            if (span.end <= offset) from = std::max(from, span.end);
            if (span.start > offset) to = std::min(to, span.start);
        }
        *startOffset = std::min(from, offset);
        *endOffset = std::max(to, offset);
        return {};
    }

    // The text last announced (none before the first); a change is told as the old text
    // replaced by the new one.
    QString spoken_;

    // Laid out once for each drawing and size: a reader asks for every character's place.
    const SurfaceLayout& shown() const {
        const WidgetSurface* s = surface();
        if (!cached_ || cachedRevision_ != s->revision() || cachedSize_ != s->size()) {
            layout_ = surfaceLayout(*s);
            cached_ = true;
            cachedRevision_ = s->revision();
            cachedSize_ = s->size();
        }
        return layout_;
    }

  private:
    QString line(int offset, int* startOffset, int* endOffset) const {
        const QString& all = shown().text;
        const int size = static_cast<int>(all.size());
        offset = std::clamp(offset, 0, size);
        const int start =
            offset == 0 ? 0 : static_cast<int>(all.lastIndexOf(u'\n', offset - 1)) + 1;
        const auto breakAt = all.indexOf(u'\n', offset);
        const int end = breakAt < 0 ? size : static_cast<int>(breakAt) + 1;
        *startOffset = start;
        *endOffset = end;
        return all.mid(start, end - start);
    }
    const WidgetSurface* surface() const { return static_cast<const WidgetSurface*>(object()); }
    QPoint origin() const { return surface()->mapToGlobal(QPoint(0, 0)); }
    mutable SurfaceLayout layout_;
    mutable bool cached_ = false;
    mutable std::uint64_t cachedRevision_ = 0;
    mutable QSize cachedSize_;
};

// Two children, as the toolkit's own editable combo box has them: its drop-down list (one item
// for each row of the box's model, also while the list is closed) and the line edit that takes
// the typing.
class CaptionedComboInterface : public QAccessibleWidget {
  public:
    explicit CaptionedComboInterface(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = box()->isEditable();
        s.expandable = true;
        return s;
    }
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (box()->hasFocus() && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return QAccessibleWidget::focusChild();
    }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

// A notification that no widget shows: its name is the message. It hangs below its window, which
// does not count it among its children, so a review of the window does not meet it.
class AnnouncementInterface : public QAccessibleObject {
  public:
    explicit AnnouncementInterface(Announcement* a) : QAccessibleObject(a) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcement*>(object())->message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// Named, without the text the toolkit would give a label, so that a review reads the name.
class NamedLabelInterface : public QAccessibleWidget {
  public:
    explicit NamedLabelInterface(QWidget* label) : QAccessibleWidget(label, QAccessible::Graphic) {}
};

// A caption told with its figure: to a reader it is not there on the screen.
constexpr char kFolded[] = "quorlynFoldedCaption";
class FoldedCaptionInterface : public QAccessibleWidget {
  public:
    explicit FoldedCaptionInterface(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
};

// A window of its own or a dialog, as its frame makes it: the toolkit takes a plain widget
// for a piece of a window (a filler), also when it is one.
constexpr char kTopLevel[] = "quorlynTopLevel";
class TopLevelInterface : public QAccessibleWidget {
  public:
    explicit TopLevelInterface(QWidget* window)
        : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                       : QAccessible::Window) {}
};

// What a reader does not tell: a line that only parts a window.
constexpr char kUnheard[] = "quorlynUnheard";
class UnheardInterface : public QAccessibleWidget {
  public:
    explicit UnheardInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Separator) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
};

void makeAnew(QObject* object) {
    // The toolkit may have made the object's interface already; it is made anew, as the
    // property now says.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (object->isWidgetType() && object->property(kTopLevel).toBool() &&
        static_cast<QWidget*>(object)->isWindow())
        return new TopLevelInterface(static_cast<QWidget*>(object));
    if (object->isWidgetType() && object->property(kUnheard).toBool())
        return new UnheardInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(NamedLabel::staticMetaObject.className()))
        return new NamedLabelInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLabel") && object->property(kFolded).toBool())
        return new FoldedCaptionInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementInterface(static_cast<Announcement*>(object));
    if (className == QLatin1String(WidgetSurface::staticMetaObject.className()))
        return new SurfaceInterface(static_cast<WidgetSurface*>(object));
    if (className == QLatin1String(CaptionedComboBox::staticMetaObject.className()))
        return new CaptionedComboInterface(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void foldIntoFigure(QLabel* caption) {
    caption->setProperty(kFolded, true);
    makeAnew(caption);
}

void publishAsWindow(QWidget* window) {
    window->setProperty(kTopLevel, true);
    makeAnew(window);
}

void leaveUnheard(QWidget* widget) {
    widget->setProperty(kUnheard, true);
    makeAnew(widget);
}

void announce(QWidget* window, const QString& message) {
    if (!window || message.trimmed().isEmpty()) return;
    window = window->window();
    auto* a = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!a) a = new Announcement(window);
    a->message = message;
    ++a->told;
    // Shown anew for each message: a screen reader reads a notification as it shows.
    QAccessibleEvent event(a, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

QString literalCaption(const QString& caption) {
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

QString surfaceText(const WidgetSurface& surface) {
    return surfaceLayout(surface, false).text;
}

namespace {

bool isWordLetter(QChar c) {
    return !c.isSpace();
}

// Where the caret goes for a key in a text of lines parted by '\n'; -1 for a key that does
// not move it.
int caretAfter(const QString& text, int caret, const QKeyEvent* key) {
    const int size = static_cast<int>(text.size());
    caret = std::clamp(caret, 0, size);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const auto lineStart = [&](int at) {
        return at <= 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', at - 1)) + 1;
    };
    const auto lineEnd = [&](int at) {
        const auto e = text.indexOf(u'\n', at);
        return e < 0 ? size : static_cast<int>(e);
    };
    switch (key->key()) {
    // By a word: back to the start of the word before, on to the end of the word after, as
    // the desktop's own texts move (a screen reader tells the word gone over).
    case Qt::Key_Left:
        if (!ctrl) return std::max(0, caret - 1);
        while (caret > 0 && !isWordLetter(text.at(caret - 1)))
            --caret;
        while (caret > 0 && isWordLetter(text.at(caret - 1)))
            --caret;
        return caret;
    case Qt::Key_Right:
        if (!ctrl) return std::min(size, caret + 1);
        while (caret < size && !isWordLetter(text.at(caret)))
            ++caret;
        while (caret < size && isWordLetter(text.at(caret)))
            ++caret;
        return caret;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int start = lineStart(caret);
        const int column = caret - start;
        int target;
        if (key->key() == Qt::Key_Up) {
            if (start == 0) return caret;
            target = lineStart(start - 1);
        } else {
            const int end = lineEnd(caret);
            if (end >= size) return caret;
            target = end + 1;
        }
        return std::min(target + column, lineEnd(target));
    }
    case Qt::Key_Home:
        return ctrl ? 0 : lineStart(caret);
    case Qt::Key_End:
        return ctrl ? size : lineEnd(caret);
    default:
        return -1;
    }
}

} // namespace

bool moveSurfaceCaret(WidgetSurface& surface, const QKeyEvent* key) {
    if (key->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) return false;
    auto* i = dynamic_cast<SurfaceInterface*>(QAccessible::queryAccessibleInterface(&surface));
    const QString text = i ? i->shown().text : surfaceText(surface);
    const int to = caretAfter(text, surface.caret(), key);
    if (to < 0) return false;
    if (to != surface.caret()) {
        surface.setCaret(to);
        QAccessibleTextCursorEvent event(&surface, to);
        QAccessible::updateAccessibility(&event);
    }
    return true;
}

void announceSurfaceText(WidgetSurface& surface) {
    auto* i = dynamic_cast<SurfaceInterface*>(QAccessible::queryAccessibleInterface(&surface));
    if (!i) return;
    const QString now = surfaceText(surface);
    if (now == i->spoken_) return;
    QAccessibleTextUpdateEvent event(&surface, 0, i->spoken_, now);
    i->spoken_ = now;
    QAccessible::updateAccessibility(&event);
    if (surface.readAloud()) announce(&surface, now);
}

namespace {
bool assumedListening = false;
} // namespace

bool screenReaderListens() {
    return assumedListening || QAccessible::isActive();
}

void assumeScreenReaderListens(bool listens) {
    assumedListening = listens;
}

} // namespace quorlyn::ui
