/*
 * Draws a speech bubble holding a text. The bubble is an ellipse merged with a triangular tail
 * pointing to the speaker's side, filled with a pale vertical gradient. The text is centred inside
 * and shrunk to fit.
 */
#include "art/art_style.h"
#include "art/painters.h"

#include <QPainter>
#include <QPainterPath>

namespace quillon::art {

void PaintBubble(QImage& image, const QString& text, int position) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width();
    const qreal h = image.height();
    // For position 2 the ellipse moves down to leave the top quarter for an upward tail; otherwise
    // it sits at the top and the tail uses the space below.
    const QRectF body(4, position == 2 ? h * 0.24 : 4, w - 8, h * 0.72);
    QPainterPath bubble;
    bubble.addEllipse(body);
    // The tail points to the speaker: down-left, up or down-right.
    QPainterPath tail;
    if (position == 2) {
        tail.moveTo(w * 0.44, body.top() + 10);
        tail.lineTo(w * 0.5, 1);
        tail.lineTo(w * 0.56, body.top() + 10);
    } else {
        // side is 1 for position 1 and -1 for any other value, so anything but 1 and 2 is drawn
        // like position 3. For position 1 at width 100, the tail root is at x 32 and the tip at x
        // 6, lower left.
        const qreal side = position == 1 ? 1 : -1;
        const qreal root = w / 2 - side * w * 0.18;
        tail.moveTo(root - 10, body.bottom() - 8);
        tail.lineTo(w / 2 - side * (w / 2 - 6), h - 3);
        tail.lineTo(root + 10, body.bottom() - 6);
    }
    tail.closeSubpath();
    // Merging the shapes lets one outline run round both, with no line across the tail's base.
    bubble = bubble.united(tail);
    painter.setPen(QPen(QColor(80, 80, 80), 2));
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(232, 240, 250));
    painter.setBrush(fill);
    painter.drawPath(bubble);
    const QRectF textBox = body.adjusted(w * 0.14, h * 0.1, -w * 0.14, -h * 0.1);
    DrawOutlinedText(painter, textBox, text, FittingPixelSize(text, textBox, h * 0.42),
                     QColor(200, 30, 30), QColor(255, 240, 200));
}

} // namespace quillon::art
