// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statusline.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace quorlyn::ui {
namespace {

constexpr QChar kEllipsis(0x2026);

// PATH in at most ROOM pixels: whole, or its folders shortened in their middle while the
// file's own name still fits beside them, or all of it shortened in its middle.
QString shortenedPath(const QString& path, const QFontMetrics& font, int room) {
    if (font.horizontalAdvance(path) <= room) return path;
    const int ellipsis = font.horizontalAdvance(kEllipsis);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash > 0) {
        const QString name = path.mid(slash);
        const int forFolders = room - font.horizontalAdvance(name);
        if (forFolders >= ellipsis) {
            // The pieces measured apart may come out a pixel wider together.
            for (int r = forFolders; r >= ellipsis; --r) {
                const QString s = font.elidedText(path.left(slash), Qt::ElideMiddle, r) + name;
                if (font.horizontalAdvance(s) <= room) return s;
            }
        }
    }
    const QString s = font.elidedText(path, Qt::ElideMiddle, std::max(room, ellipsis));
    return s.isEmpty() ? QString(kEllipsis) : s;
}

// The text with every path shortened to ROOM pixels.
QString withPathsIn(const StatusWords& words, const QFontMetrics& font, int room) {
    QString line;
    qsizetype at = 0;
    for (const auto& [start, length] : words.paths) {
        line += words.text.mid(at, start - at);
        line += shortenedPath(words.text.mid(start, length), font, room);
        at = start + length;
    }
    return line + words.text.mid(at);
}

// A piece the lines are made of: a word, or a path with what is written against it
// (a quote before it, a colon after it).
struct Piece {
    QString head, path, tail;
    bool isPath = false;
};

std::vector<Piece> piecesOf(const StatusWords& words) {
    std::vector<Piece> pieces;
    const QString& t = words.text;
    auto addWords = [&](qsizetype from, qsizetype to) {
        qsizetype i = from;
        while (i < to) {
            while (i < to && t[i] == u' ')
                ++i;
            qsizetype j = i;
            while (j < to && t[j] != u' ')
                ++j;
            if (j > i) pieces.push_back({{}, {}, t.mid(i, j - i), false});
            i = j;
        }
    };
    qsizetype at = 0;
    for (const auto& [start, length] : words.paths) {
        // What touches the path on either side goes with it.
        qsizetype headStart = start;
        while (headStart > at && t[headStart - 1] != u' ')
            --headStart;
        addWords(at, headStart);
        qsizetype tailEnd = start + length;
        while (tailEnd < t.size() && t[tailEnd] != u' ')
            ++tailEnd;
        pieces.push_back({t.mid(headStart, start - headStart), t.mid(start, length),
                          t.mid(start + length, tailEnd - start - length), true});
        at = tailEnd;
    }
    addWords(at, t.size());
    return pieces;
}

QString shownPiece(const Piece& p, const QFontMetrics& font, int room) {
    if (!p.isPath) return p.tail;
    const int around = font.horizontalAdvance(p.head + p.tail);
    return p.head + shortenedPath(p.path, font, room - around) + p.tail;
}

} // namespace

QStringList statusLines(const StatusWords& words, const QFontMetrics& font, int width) {
    if (font.horizontalAdvance(words.text) <= width) return {words.text};
    if (!words.paths.empty()) {
        // The most room every path can have with the line still fitting; at the least each
        // keeps its file's own name after an ellipsis, or the words wrap.
        const int ellipsis = font.horizontalAdvance(kEllipsis);
        int low = ellipsis, high = 0;
        for (const auto& [start, length] : words.paths) {
            const QString path = words.text.mid(start, length);
            const QString name = path.mid(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
            low = std::max(low, std::min(font.horizontalAdvance(path),
                                         ellipsis + font.horizontalAdvance(name)));
            high = std::max(high, font.horizontalAdvance(path));
        }
        if (font.horizontalAdvance(withPathsIn(words, font, low)) <= width) {
            while (low < high) {
                const int mid = low + (high - low + 1) / 2;
                if (font.horizontalAdvance(withPathsIn(words, font, mid)) <= width)
                    low = mid;
                else
                    high = mid - 1;
            }
            return {withPathsIn(words, font, low)};
        }
    }
    // The words on as many lines as they take.
    QStringList lines;
    QString line;
    for (const Piece& p : piecesOf(words)) {
        const QString whole = shownPiece(p, font, INT_MAX);
        if (!line.isEmpty()) {
            if (font.horizontalAdvance(line + u' ' + whole) <= width) {
                line += u' ' + whole;
                continue;
            }
            lines << line;
            line.clear();
        }
        if (font.horizontalAdvance(whole) <= width)
            line = whole;
        else if (p.isPath)
            line = shownPiece(p, font, width);
        else
            line = font.elidedText(whole, Qt::ElideRight, width);
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

void StatusLine::setWords(const StatusWords& words) {
    words_ = words;
    setText(words.text);
    setToolTip(words.text);
    const int lines = linesNow();
    if (lines != lines_) {
        lines_ = lines;
        updateGeometry();
    }
    update();
}

int StatusLine::linesNow() const {
    if (contentsRect().width() <= 0) return 1;
    return static_cast<int>(shownLines().size());
}

QStringList StatusLine::shownLines() const {
    // A text set as any label's has no paths to shorten.
    const StatusWords words = text() == words_.text ? words_ : StatusWords{text(), {}};
    return statusLines(words, fontMetrics(), contentsRect().width());
}

QSize StatusLine::minimumSizeHint() const {
    const QFontMetrics font = fontMetrics();
    const int extra = QLabel::minimumSizeHint().height() - font.height();
    return {0, font.height() + (lines_ - 1) * font.lineSpacing() + std::max(extra, 0)};
}

QSize StatusLine::sizeHint() const {
    return minimumSizeHint();
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shownLines().join(u'\n'));
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    const int lines = linesNow();
    if (lines != lines_) {
        lines_ = lines;
        updateGeometry();
    }
}

} // namespace quorlyn::ui
