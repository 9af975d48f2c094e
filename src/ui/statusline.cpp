// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statusline.h"

namespace quorlyn::ui {
namespace {

// Where the path of a status line starts and ends, or {-1, -1}.
std::pair<qsizetype, qsizetype> pathSpan(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'/' || (i > 0 && text[i - 1] != u' ')) continue;
        const qsizetype end = text.indexOf(QLatin1String(": "), i);
        return {i, end < 0 ? text.size() : end};
    }
    return {-1, -1};
}

// HEAD cut at its end so that it and the whole TAIL fit, or nothing when TAIL leaves no room.
QString shortenedHead(const QString& head, const QString& tail, const QFontMetrics& font,
                      int width) {
    const int beforeTail = width - font.horizontalAdvance(tail);
    if (beforeTail < 2 * font.horizontalAdvance(QChar(0x2026))) return {};
    const QString line = font.elidedText(head + QChar(0x2026), Qt::ElideRight, beforeTail) + tail;
    return font.horizontalAdvance(line) <= width ? line : QString();
}

} // namespace

QString elideStatusLine(const QString& text, const QFontMetrics& font, int width) {
    if (font.horizontalAdvance(text) <= width) return text;
    const auto [start, end] = pathSpan(text);
    if (start >= 0) {
        const QString head = text.left(start);
        const QString path = text.mid(start, end - start);
        const QString tail = text.mid(end);
        // The file's own name stays whole while the folders before it can give way.
        const qsizetype slash = path.lastIndexOf(u'/');
        const QString folders = path.left(slash);
        const QString name = path.mid(slash);
        const int ellipsis = font.horizontalAdvance(QChar(0x2026));
        int room = width - font.horizontalAdvance(head) - font.horizontalAdvance(tail);
        // The pieces measured apart may come out a pixel wider together.
        for (; room >= ellipsis; --room) {
            const int forFolders = room - font.horizontalAdvance(name);
            const QString shortened =
                slash > 0 && forFolders >= ellipsis
                    ? font.elidedText(folders, Qt::ElideMiddle, forFolders) + name
                    : font.elidedText(path, Qt::ElideMiddle, room);
            const QString line = head + shortened + tail;
            if (font.horizontalAdvance(line) <= width) return line;
        }
        // No room for the path at all: what comes before it gives way too, then the reason's
        // beginning; its end, which says what is wrong, stays to the last.
        if (const QString line = shortenedHead(head, tail, font, width); !line.isEmpty())
            return line;
        return font.elidedText(text, Qt::ElideLeft, width);
    }
    // Without a path, what follows the first ": " is the reason, and what comes before it
    // gives way first.
    if (const qsizetype colon = text.indexOf(QLatin1String(": ")); colon > 0) {
        const QString line = shortenedHead(text.left(colon), text.mid(colon), font, width);
        if (!line.isEmpty()) return line;
    }
    return font.elidedText(text, Qt::ElideRight, width);
}

} // namespace quorlyn::ui
