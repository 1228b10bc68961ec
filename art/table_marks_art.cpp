/*
 * Paints three small table marks: the turn clock, a text counter icon and a shuffle plate. Each
 * draws a rounded plate with a brass edge and then its emblem. The clock adds two bells, a face
 * and two fixed hands drawn by DrawHand, and the shuffle plate adds two arrowed arcs. Boxes are
 * inset by half a pixel so the pen edges stay inside the image.
 */
#include "art/art_style.h"
#include "art/painters.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace quillon::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kBrass(226, 176, 30);
const QColor kDarkBrass(120, 80, 10);
const QColor kPlate(24, 60, 34, 220);

// A hand from the centre to the rim at `minutes` past the hour (0..60).
void DrawHand(QPainter& painter, QPointF centre, qreal length, qreal minutes, qreal width) {
    // Minutes turn clockwise from twelve, and y is negated because screen y grows downward: 15
    // minutes points straight right, at (length, 0).
    const qreal angle = minutes / 60.0 * 2 * kPi;
    painter.setPen(QPen(QColor(40, 30, 20), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(std::sin(angle) * length, -std::cos(angle) * length));
}

} // namespace

void PaintTurnClock(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The plate the digits stand on: the table writes them 48 pixels from the left.
    painter.setPen(QPen(kBrass, 1.5));
    painter.setBrush(kPlate);
    // The plate's left edge sits at half the height, so it runs behind the right half of the clock
    // face.
    painter.drawRoundedRect(box.adjusted(box.height() / 2, 3, 0, -3), 8, 8);
    // The clock face with its two bells.
    const qreal radius = box.height() / 2 - 3;
    // The face sits 3 pixels from the left edge, and its radius is 3 less than half the height, so
    // it nearly fills the height.
    const QPointF centre(box.left() + radius + 3, box.center().y() + 1);
    painter.setBrush(kBrass);
    painter.setPen(QPen(kDarkBrass, 1));
    // The bells are drawn before the face, so the face covers their lower parts.
    for (const qreal side : {-1.0, 1.0})
        painter.drawEllipse(centre + QPointF(side * radius * 0.7, -radius * 0.85), radius * 0.35,
                            radius * 0.3);
    painter.setPen(QPen(kDarkBrass, 2));
    painter.setBrush(QColor(252, 248, 232));
    painter.drawEllipse(centre, radius, radius);
    // The short hand points to 50 minutes and the long one to 10; the picture is fixed, not a live
    // time.
    DrawHand(painter, centre, radius * 0.55, 50, 2);
    DrawHand(painter, centre, radius * 0.8, 10, 1.5);
}

void PaintCounterIcon(QImage& image, const QString& text) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kBrass, 1.5));
    painter.setBrush(kPlate);
    painter.drawRoundedRect(box, box.height() / 3, box.height() / 3);
    const QRectF inner = box.adjusted(3, 2, -3, -2);
    DrawOutlinedText(painter, inner, text, FittingPixelSize(text, inner, inner.height()),
                     QColor(255, 236, 160), QColor(40, 20, 0));
}

void PaintShufflePlate(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient paper(box.topLeft(), box.bottomLeft());
    paper.setColorAt(0, QColor(255, 250, 228));
    paper.setColorAt(1, QColor(236, 222, 180));
    painter.setPen(QPen(kBrass, 1.5));
    painter.setBrush(paper);
    painter.drawRoundedRect(box, box.height() / 3, box.height() / 3);
    // Two arrows chasing each other at the right: seats going round.
    const qreal radius = box.height() / 2 - 5;
    const QPointF centre(box.right() - radius - 6, box.center().y());
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setPen(QPen(kDarkBrass, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const int start : {20, 200}) {
        // Qt arc angles are sixteenths of a degree, counterclockwise from three o'clock; two
        // 140-degree arcs starting at 20 and 200 leave two 40-degree gaps.
        painter.drawArc(circle, start * 16, 140 * 16);
        const qreal tip = (start + 140) * kPi / 180;
        const QPointF end = centre + QPointF(std::cos(tip) * radius, -std::sin(tip) * radius);
        // `back` points back along the arc from its end; adding and subtracting the radial
        // direction gives the arrowhead's two barbs.
        const QPointF back(std::sin(tip) * 3, std::cos(tip) * 3);
        painter.drawLine(end, end + back + QPointF(std::cos(tip) * 3, -std::sin(tip) * 3));
        painter.drawLine(end, end + back - QPointF(std::cos(tip) * 3, -std::sin(tip) * 3));
    }
}

} // namespace quillon::art
