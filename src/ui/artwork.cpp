// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; its resources are registered by hand.
static void registerArtwork() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside
    // quorlyn::ui.
    Q_INIT_RESOURCE(quorlyn);
}

namespace quorlyn::ui {
namespace {

QImage render(const QString& resource, QSize pixels) {
    registerArtwork();
    QSvgRenderer svg(resource);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A picture that fails to load leaves a fully transparent image of the size asked for, not a
    // null one.
    if (!svg.isValid()) return image;
    QSizeF drawn = svg.defaultSize();
    // The largest size of the same proportions that fits: a 200 by 100 drawing in 64 by 64 pixels
    // becomes 64 by 32, placed 16 down.
    drawn.scale(pixels, Qt::KeepAspectRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF((pixels.width() - drawn.width()) / 2,
                                  (pixels.height() - drawn.height()) / 2),
                          drawn));
    return image;
}

} // namespace

QIcon programIcon() {
    // Drawn once, at the first call, which must come after the QApplication is made, as pixmaps
    // need it.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            i.addPixmap(QPixmap::fromImage(
                render(QStringLiteral(":/quorlyn/quorlyn.svg"), QSize(size, size))));
        return i;
    }();
    return icon;
}

QPixmap logoPicture(QSize size, qreal devicePixelRatio) {
    QPixmap p =
        QPixmap::fromImage(render(QStringLiteral(":/quorlyn/logo.svg"), size * devicePixelRatio));
    // At ratio 2, a 100 by 40 logo has 200 by 80 pixels; this makes it count as 100 by 40 again.
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}

} // namespace quorlyn::ui
