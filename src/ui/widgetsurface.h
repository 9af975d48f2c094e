// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text surface on a window: it keeps what was drawn as runs and paints them, so the text
// survives being covered. Columns are average character widths of the widget's font; text
// past the right edge or below the bottom is cut off, nothing scrolls. A run that starts
// beyond either edge is not kept at all (nor measured): a listing may hold 11,000 runs, of
// which a few hundred can be seen. A run is kept whole, but measured and painted only as far
// as it can show: a name of megabytes costs what fits on the surface. A screen reader reads
// the texts that show as a read-only text that takes the focus by the tab key and is gone
// through with the arrows (ui/accessibility.h).
#include "app/textsurface.h"

#include <QWidget>

#include <cstdint>
#include <vector>

namespace quorlyn::ui {

class WidgetSurface : public QWidget, public TextSurface {
    Q_OBJECT
  public:
    explicit WidgetSurface(QWidget* parent = nullptr);

    const std::vector<TextRun>& runs() const { return runs_; }
    // Width of one column and height of one line, in pixels.
    double columnWidth() const { return columnWidth_; }
    int lineHeight() const { return lineHeight_; }
    // Counts the changes to what is drawn (and to the font it is drawn in).
    std::uint64_t revision() const { return revision_; }
    // A text a user waits for (a help topic, search results) is read aloud as it is drawn.
    void setReadAloud(bool on) { readAloud_ = on; }
    bool readAloud() const { return readAloud_; }
    // A text read whole (search results): while a screen reader listens, the lines below the
    // bottom are kept too, not painted but read, so that every line can be reached.
    void setReadWhole(bool on) { readWhole_ = on; }
    bool readWhole() const { return readWhole_; }
    // Where a screen reader's caret stands in the text it reads (ui/accessibility.h); the
    // surface draws none. A new drawing puts it back at the start.
    int caret() const { return caret_; }
    void setCaret(int offset) { caret_ = offset; }
    // What of a text can show on the surface, wherever it starts: the first characters that
    // reach past the right edge, or all of it when it is narrower. Only that is measured and
    // painted.
    std::string_view shownPart(std::string_view text) const;

  signals:
    // A click on the free surface (the Print window redraws its preview on it).
    void clicked();

  protected:
    double widthOf(std::string_view text) const override;
    bool shows(int line, double column) const override;
    void draw(int line, double column, std::int32_t color, std::string_view text) override;
    void erase() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A screen reader hears the new text once the drawing in progress is done.
    void textChanged();
    void measureFont();

    std::vector<TextRun> runs_;
    bool announcing_ = false;
    bool readAloud_ = false;
    bool readWhole_ = false;
    int caret_ = 0;
    std::uint64_t revision_ = 0;
    double columnWidth_ = 1.0;
    int lineHeight_ = 1;
};

} // namespace quorlyn::ui
