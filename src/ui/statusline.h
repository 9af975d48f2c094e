// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a status line too long for its window is shortened: a path in it loses its middle
// first, so that what the line says about the path (the reason after it) stays whole.
#include <QFontMetrics>
#include <QString>

namespace quorlyn::ui {

// TEXT as it fits into WIDTH pixels of FONT. The path is the part from a '/' that starts a
// word up to the ": " after it (or the end); it is shortened in its middle with an ellipsis,
// in its folders while the file's own name still fits.
// With no room left for the path, the words before it give way as well, then the reason's
// beginning. In a line with no path the reason is what follows its first ": ", and the words
// before it give way first; a reason longer than the line is cut at its end.
QString elideStatusLine(const QString& text, const QFontMetrics& font, int width);

} // namespace quorlyn::ui
