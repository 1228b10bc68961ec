/*
 * Builds suit symbols as paths in a unit square and fits them to a box. UnitSuit picks the shape
 * by suit index and joins a stem triangle to clubs and spades. SuitPath scales and moves the shape
 * into the requested rectangle, and DrawSuit fills it in SuitColour, turned upside down on
 * request.
 */
#include "art/suit_shape.h"

#include <QPainter>
#include <QTransform>

namespace quillon::art {

namespace {

QPainterPath UnitHeart() {
    QPainterPath path;
    path.moveTo(0.5, 0.97);
    path.cubicTo(0.35, 0.75, 0.0, 0.6, 0.0, 0.3);
    path.cubicTo(0.0, 0.1, 0.15, 0.0, 0.27, 0.0);
    path.cubicTo(0.4, 0.0, 0.48, 0.08, 0.5, 0.2);
    path.cubicTo(0.52, 0.08, 0.6, 0.0, 0.73, 0.0);
    path.cubicTo(0.85, 0.0, 1.0, 0.1, 1.0, 0.3);
    path.cubicTo(1.0, 0.6, 0.65, 0.75, 0.5, 0.97);
    return path;
}

QPainterPath UnitSpade() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.cubicTo(0.35, 0.2, 0.0, 0.35, 0.0, 0.58);
    path.cubicTo(0.0, 0.75, 0.13, 0.82, 0.27, 0.82);
    path.cubicTo(0.38, 0.82, 0.46, 0.76, 0.5, 0.68);
    path.cubicTo(0.54, 0.76, 0.62, 0.82, 0.73, 0.82);
    path.cubicTo(0.87, 0.82, 1.0, 0.75, 1.0, 0.58);
    path.cubicTo(1.0, 0.35, 0.65, 0.2, 0.5, 0.0);
    return path;
}

QPainterPath Stem() {
    QPainterPath path;
    path.moveTo(0.5, 0.6);
    path.lineTo(0.66, 1.0);
    path.lineTo(0.34, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitClub() {
    QPainterPath path;
    // Winding fill keeps the overlapping lobes solid where they cross.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0.5, 0.24), 0.23, 0.23);
    path.addEllipse(QPointF(0.25, 0.56), 0.23, 0.23);
    path.addEllipse(QPointF(0.75, 0.56), 0.23, 0.23);
    path.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    return path;
}

QPainterPath UnitSuit(int suit) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case kDiamonds:
        path.moveTo(0.5, 0.0);
        path.lineTo(0.88, 0.5);
        path.lineTo(0.5, 1.0);
        path.lineTo(0.12, 0.5);
        path.closeSubpath();
        return path;
    case kClubs:
        // united merges the lobes and the stem into a single outline.
        return UnitClub().united(Stem());
    case kHearts:
        return UnitHeart();
    default:
        // Any suit value other than the three above draws a spade.
        return UnitSpade().united(Stem());
    }
}

} // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
    QTransform transform;
    transform.translate(box.left(), box.top());
    transform.scale(box.width(), box.height());
    // Points are scaled and then moved: the heart's tip (0.5, 0.97) in a 40 by 40 box at (10, 20)
    // lands at (30, 58.8).
    return transform.map(UnitSuit(suit));
}

QColor SuitColour(int suit) {
    return suit == kDiamonds || suit == kHearts ? QColor(200, 16, 32) : QColor(20, 20, 24);
}

void DrawSuit(QPainter& painter, int suit, const QRectF& box, bool inverted) {
    // save and restore stop the antialiasing and rotation from leaking into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (inverted) {
        // Rotating about the box centre keeps the flipped symbol inside the same box.
        painter.translate(box.center());
        painter.rotate(180);
        painter.translate(-box.center());
    }
    painter.fillPath(SuitPath(suit, box), SuitColour(suit));
    painter.restore();
}

} // namespace quillon::art
