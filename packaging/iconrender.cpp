// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon to the PNG sizes of the hicolor theme, at build time.
//   quorlyn_iconrender ICON.svg OUTDIR SIZE...  writes OUTDIR/SIZExSIZE/apps/quorlyn.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

// Loads one SVG and renders it anew for each size argument, so no PNG is scaled from another.
// Sizes are handled in order and the first failure ends the run, which leaves the PNGs written
// before it on disk. The exit status is 2 for bad arguments and 1 for a file that cannot be read
// or written.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for a text that does not start with a number, so the range check refuses it
        // too.
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32);
        // A new QImage has uninitialized pixels; whatever the icon does not cover must be cleared
        // first.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before save() reads the image.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + "/quorlyn.png", "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s/quorlyn.png\n", argv[0], qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
