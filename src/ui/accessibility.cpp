// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/qtext.h"
#include "ui/widgetsurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace quorlyn::ui {
namespace {

// A surface is one read-only text of several lines; it takes no focus, so nothing is selected
// and the caret stays at the start.
class SurfaceInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SurfaceInterface(WidgetSurface* surface)
        : QAccessibleWidget(surface, QAccessible::EditableText), spoken_(surfaceText(*surface)) {}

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
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset < 0 ? static_cast<int>(all.size()) : endOffset,
                               startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The text last announced; a change is told as the old text replaced by the new one.
    QString spoken_;

  private:
    QString shown() const { return surfaceText(*static_cast<const WidgetSurface*>(object())); }
};

// The toolkit's own combo box keeps its list as a child; this one has its line edit as its
// only child, which is what takes the typing.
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
    QAccessibleInterface* focusChild() const override {
        if (box()->hasFocus() && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return QAccessibleWidget::focusChild();
    }

  private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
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

QString literalCaption(const QString& caption) {
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

QString surfaceText(const WidgetSurface& surface) {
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

    QStringList lines;
    double end = 1.0; // where the last piece of the current line ended, in columns
    for (const TextRun* r : shown) {
        if (r->line >= lines.size()) {
            while (lines.size() <= r->line)
                lines << QString();
            end = 1.0;
        }
        const QString text = qs(r->text);
        const double gap = r->column - end;
        // Pieces written one after the other touch; a tab or spaces leave room between them.
        if (gap >= 0.5) lines.back() += QString(std::max(1L, std::lround(gap)), u' ');
        lines.back() += text;
        end = std::max(end, r->column + fm.horizontalAdvance(text) / column);
    }
    return lines.join(u'\n');
}

void announceSurfaceText(WidgetSurface& surface) {
    auto* i = dynamic_cast<SurfaceInterface*>(QAccessible::queryAccessibleInterface(&surface));
    if (!i) return;
    const QString now = surfaceText(surface);
    if (now == i->spoken_) return;
    QAccessibleTextUpdateEvent event(&surface, 0, i->spoken_, now);
    i->spoken_ = now;
    QAccessible::updateAccessibility(&event);
}

} // namespace quorlyn::ui
