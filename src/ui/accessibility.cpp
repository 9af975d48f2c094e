// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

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
};

// The text alone (`places` false) costs one measure a run; each character's place costs one a
// character.
SurfaceLayout surfaceLayout(const WidgetSurface& surface, bool places = true) {
    const QFontMetricsF fm(surface.font());
    const double column = surface.columnWidth();
    const int lineHeight = surface.lineHeight();
    // What shows: the runs that start above the bottom and left of the right edge.
    std::vector<const TextRun*> shown;
    for (const TextRun& r : surface.runs())
        if (r.line >= 0 && r.line * lineHeight < surface.height() &&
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
        out.text += text;
        end = std::max(end, drawn < text.size() ? pastTheEdge
                                                : r->column + fm.horizontalAdvance(text) / column);
    }
    return out;
}

// A surface is one read-only text of several lines; it takes no focus, so nothing is selected
// and the caret stays at the start. A screen reader reviews it by lines and words where they
// are drawn, so each character tells its place on the screen.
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
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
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
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The text last announced (none before the first); a change is told as the old text
    // replaced by the new one.
    QString spoken_;

  private:
    const WidgetSurface* surface() const { return static_cast<const WidgetSurface*>(object()); }
    QPoint origin() const { return surface()->mapToGlobal(QPoint(0, 0)); }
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

QAccessibleInterface* factory(const QString& className, QObject* object) {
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
    // The toolkit may have made the label's interface already (as its text was set, or as it
    // was shown); it is made anew, as a folded caption.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(caption)));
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
