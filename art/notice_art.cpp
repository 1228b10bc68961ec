/*
 * Paints notices and dialog backgrounds on a shared panel. PaintPanel fills the image with the
 * border brown, then draws a shaded rounded plate and a faint inner highlight over it. PaintNotice
 * adds centred text shrunk to fit. PaintScoreDialog adds a fixed title and a divider line.
 * PaintDialogPanel draws the panel alone.
 */
#include "art/art_style.h"
#include "art/painters.h"

#include <QPainter>

namespace quillon::art {

namespace {

// Windows are rectangles, so the corners outside the rounded border are filled too.
void PaintPanel(QPainter& painter, const QRectF& box) {
    // The fill comes first so the rounded plate drawn next leaves brown showing only in the
    // corners.
    painter.fillRect(box, QColor(150, 100, 30));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(255, 246, 214));
    fill.setColorAt(1, QColor(238, 214, 160));
    painter.setPen(QPen(QColor(150, 100, 30), 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 7, 7);
}

} // namespace

void PaintNotice(QImage& image, const QString& text) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(image.rect());
    PaintPanel(painter, box);
    // Text starts at 24 pixels and shrinks to fit the panel less 12 pixels at each side and 6 at
    // top and bottom.
    const QRectF textBox = box.adjusted(12, 6, -12, -6);
    DrawOutlinedText(painter, textBox, text, FittingPixelSize(text, textBox, 24),
                     QColor(190, 30, 20), QColor(255, 250, 235));
}

void PaintScoreDialog(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(image.rect());
    PaintPanel(painter, box);
    const QRectF title(0, 8, box.width(), 30);
    DrawOutlinedText(painter, title, QStringLiteral("请选择分数"), 22, QColor(150, 60, 10),
                     QColor(255, 250, 235));
    painter.setPen(QPen(QColor(150, 100, 30, 120), 1));
    // The divider sits at y 44, just below the 30-pixel title band that starts at y 8, and 16
    // pixels in from each side.
    painter.drawLine(QPointF(16, 44), QPointF(box.width() - 16, 44));
}

void PaintDialogPanel(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPanel(painter, QRectF(image.rect()));
}

} // namespace quillon::art
