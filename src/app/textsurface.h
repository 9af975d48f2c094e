// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text written line by line in character columns, in a current color: what the Search,
// Print preview and Help windows draw on, and what the printer receives.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

namespace textcolor {
constexpr std::int32_t Black = 0x00000000;
constexpr std::int32_t Blue = 0x00FF0000;
constexpr std::int32_t Red = 0x000000FF;
} // namespace textcolor

// Columns count from 1 at the left edge, lines from 0 at the top. A surface measures where the
// print position is in its own font; `position` is that measure, in average character widths.
class TextSurface {
  public:
    virtual ~TextSurface() = default;

    // Erases everything and goes to column 1 of the top line; the color stays as set.
    virtual void clear();
    virtual void setColor(std::int32_t color) { color_ = color; }
    // Draws at the print position; the position moves to the end of the text. Nothing wraps.
    virtual void write(std::string_view text);
    // To column n of this line when the position is at or left of its start, else of the next.
    void tabTo(int column);
    // Advances by the width of n space characters (nothing for n <= 0).
    void spaces(int n);
    virtual void newLine();

    // How wide a text is in columns, measured as write would measure it.
    double textWidth(std::string_view text) const { return widthOf(text); }
    // How many columns a line holds before what goes on must continue on the next line: the
    // paper's printable width. 0 where lines are never continued: a window shows what fits.
    virtual double lineWidth() const { return 0.0; }

    std::int32_t color() const { return color_; }
    int line() const { return line_; }
    // The print position in columns (1.0 = the left edge), as measured by the surface's font.
    double position() const { return position_; }

  protected:
    // How wide a text is in average character widths of the surface's font. The recording
    // surface counts characters; a window, or the listing measured for paper, the real glyphs.
    virtual double widthOf(std::string_view text) const;
    // Whether text that starts here can be seen. Text that cannot is still handed to draw, but
    // neither measured nor counted: it moves the position by one column a byte. A window says
    // no below its bottom and past its right edge; nothing seen moves, as every tab column
    // lies left of those edges and lines only go down.
    virtual bool shows(int /*line*/, double /*column*/) const { return true; }
    // Called for every piece of text drawn, after the position was taken and before it moves.
    virtual void draw(int line, double column, std::int32_t color, std::string_view text) = 0;
    virtual void erase() {}
    // A surface that pages (the printer) may move to a new page when the line goes below it.
    virtual void lineAdvanced() {}

  private:
    std::int32_t color_ = textcolor::Black;
    int line_ = 0;
    double position_ = 1.0;
};

// One piece of text as drawn: where, in which color, what.
struct TextRun {
    int line = 0;
    double column = 1.0;
    std::int32_t color = textcolor::Black;
    std::string text;
    bool operator==(const TextRun&) const = default;
};

// Keeps what was drawn as runs. The tests read it, and the window surfaces paint from it.
class RecordingSurface : public TextSurface {
  public:
    const std::vector<TextRun>& runs() const { return runs_; }
    // The text of each line, with columns filled by spaces (one character = one column).
    std::vector<std::string> lines() const;

  protected:
    void draw(int line, double column, std::int32_t color, std::string_view text) override;
    void erase() override { runs_.clear(); }

  private:
    std::vector<TextRun> runs_;
};

} // namespace quorlyn
