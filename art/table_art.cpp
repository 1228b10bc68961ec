/*
 * Paints the table felt, the window frame skin and the title-bar buttons straight into a given
 * image. PaintTableBackground lays a grained felt that darkens toward the edges, then draws two
 * rounded rails over it. The frame and the title buttons use a brown palette, with a gradient
 * title strip and separate normal, hover and pressed faces.
 */
#include "art/art_style.h"
#include "art/painters.h"

#include <QPainter>
#include <QRandomGenerator>

namespace quillon::art {

namespace {

// Felt: a base colour with a fine, fixed grain and darker edges.
void PaintFelt(QImage& image, const QColor& base, quint32 seed) {
    // A fixed seed gives each variant the same grain on every run.
    QRandomGenerator grain(seed);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        // QRgb words are written straight into the scan line, so the image must have a 32-bit
        // format; opaque qRgb values are also valid premultiplied pixels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const qreal dx = (x - w / 2.0) / (w / 2.0);
            const qreal dy = (y - h / 2.0) / (h / 2.0);
            // Shade falls from 1.0 at the centre to 0.72 in the corners, where dx² + dy² reaches
            // 2, and the grain adds one of -0.024, -0.012, 0, 0.012 or 0.024.
            const qreal shade = 1.0 - 0.28 * (dx * dx + dy * dy) / 2 +
                                (static_cast<int>(grain.bounded(5)) - 2) * 0.012;
            line[x] = qRgb(qBound(0, qRound(base.red() * shade), 255),
                           qBound(0, qRound(base.green() * shade), 255),
                           qBound(0, qRound(base.blue() * shade), 255));
        }
    }
}

} // namespace

void PaintTableBackground(QImage& image, int variant) {
    // Variant 0 is green with seed 7; any other variant is blue with seed 7 + variant.
    PaintFelt(image, variant == 0 ? QColor(30, 118, 62) : QColor(28, 92, 128), 7 + variant);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF table(image.width() * 0.16, image.height() * 0.2, image.width() * 0.68,
                       image.height() * 0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(table, 120, 120);
    painter.setPen(QPen(QColor(230, 200, 90, 70), 1.5));
    painter.drawRoundedRect(table.adjusted(10, 10, -10, -10), 110, 110);
}

void PaintFrameSkin(QImage& image) {
    QPainter painter(&image);
    const QRectF box(image.rect());
    QLinearGradient title(0, 0, 0, 20);
    title.setColorAt(0, QColor(120, 70, 30));
    title.setColorAt(1, QColor(70, 38, 16));
    painter.fillRect(box, QColor(70, 38, 16));
    painter.fillRect(QRectF(0, 0, box.width(), 20), title);
    painter.setPen(QPen(QColor(220, 180, 90), 1));
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(40, 20, 8), 1));
    // Half-pixel coordinates put the 1-pixel lines on pixel centres so they stay sharp; the inner
    // rectangle starts just below the 20-pixel title strip.
    painter.drawRect(QRectF(7.5, 19.5, box.width() - 15, box.height() - 27));
}

void PaintTitleButton(QImage& image, TitleGlyph glyph, int state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // State 0 is normal, 1 hover, and any other value the dark pressed face.
    const QColor face = state == 0   ? QColor(150, 92, 40)
                        : state == 1 ? QColor(200, 130, 50)
                                     : QColor(90, 50, 20);
    painter.setPen(QPen(QColor(230, 195, 110), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The glyph takes the middle 40 percent of the button, with an inset of 30 percent of the
    // width on every side.
    const qreal in = box.width() * 0.3;
    const QRectF mark = box.adjusted(in, in, -in, -in);
    if (glyph == TitleGlyph::Close) {
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    } else {
        painter.drawLine(QPointF(mark.left(), mark.bottom()), mark.bottomRight());
    }
}

} // namespace quillon::art
