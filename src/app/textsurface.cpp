// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textsurface.h"

#include <cmath>

namespace quorlyn {

namespace {
// Counts UTF-8 characters, not bytes.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

// Sets the position directly instead of through newLine, so lineAdvanced does not run.
void TextSurface::clear() {
    erase();
    line_ = 0;
    position_ = 1.0;
}

void TextSurface::write(std::string_view text) {
    if (text.empty()) return;
    const bool seen = shows(line_, position_);
    draw(line_, position_, color_, text);
    // Unseen, the text moves the position by its bytes (at least its characters), with no look
    // at them: whatever follows on that line is unseen too.
    position_ += seen ? widthOf(text) : static_cast<double>(text.size());
}

// From position 12.5, column 13 is reached on this line, but column 12 on the next.
void TextSurface::tabTo(int column) {
    // A tiny tolerance: glyph widths summed in floating point must not push an exact fit over.
    if (position_ > column + 1e-9) newLine();
    position_ = column;
}

void TextSurface::spaces(int n) {
    if (n <= 0) return;
    position_ += widthOf(std::string(static_cast<std::size_t>(n), ' '));
}

void TextSurface::newLine() {
    ++line_;
    position_ = 1.0;
    // Comes last, so an override already sees the new line number and column 1.
    lineAdvanced();
}

double TextSurface::widthOf(std::string_view text) const {
    return static_cast<double>(characters(text));
}

void RecordingSurface::draw(int line, double column, std::int32_t color, std::string_view text) {
    runs_.push_back({line, column, color, std::string(text)});
}

std::vector<std::string> RecordingSurface::lines() const {
    std::vector<std::string> out;
    for (const TextRun& r : runs_) {
        if (static_cast<std::size_t>(r.line) >= out.size()) out.resize(r.line + 1);
        std::string& l = out[r.line];
        // Column 5.4 rounds to 5, so four characters must stand before the run. A line already
        // longer is not cut: the run is joined to its end.
        const auto col = static_cast<std::size_t>(std::lround(r.column)) - 1;
        while (characters(l) < col)
            l += ' ';
        l += r.text;
    }
    return out;
}

} // namespace quorlyn
