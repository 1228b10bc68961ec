/*
 * Draws one of twenty avatar portraits into an image. The index alone picks every colour and
 * feature, so the same index always gives the same face. LookOf turns the index into colours and
 * two feature flags. PaintAvatar then layers backdrop, body, neck, head, hair, eyes and mouth. For
 * women it calls PaintHair before the head so long hair sits behind it; for men it calls PaintHair
 * after the head to lay a cap over it.
 */
#include "art/art_style.h"
#include "art/painters.h"

#include <QPainter>
#include <QPainterPath>

namespace quillon::art {

namespace {

// Colours and feature flags for one avatar, all derived by LookOf from the index.
struct Look {
    QColor backdrop;
    QColor skin;
    QColor hair;
    QColor shirt;
    bool glasses;
    bool smile;
};

Look LookOf(int index) {
    static const QColor kBackdrops[] = {QColor(120, 170, 220), QColor(150, 200, 140),
                                        QColor(230, 190, 120), QColor(200, 150, 210),
                                        QColor(240, 160, 150)};
    static const QColor kSkins[] = {QColor(255, 224, 189), QColor(241, 194, 150),
                                    QColor(224, 172, 125), QColor(198, 140, 95)};
    static const QColor kHair[] = {QColor(30, 25, 20), QColor(90, 55, 30), QColor(150, 90, 40),
                                   QColor(60, 60, 60), QColor(200, 160, 80)};
    static const QColor kShirts[] = {QColor(200, 40, 40),  QColor(40, 90, 180),
                                     QColor(40, 140, 80),  QColor(120, 60, 160),
                                     QColor(230, 140, 30), QColor(50, 50, 60)};
    // k is the place within a group of ten, and index / 10 is 0 for men and 1 for women, which
    // shifts hair and shirt so a man and a woman with the same k differ. Index 13 gives k 3:
    // backdrop 3, skin 9 % 4 = 1, hair (6 + 1) % 5 = 2, shirt (3 + 2) % 6 = 5, glasses since 3 % 4
    // == 3, and a smile since 3 % 3 != 1.
    const int k = index % 10;
    return {kBackdrops[k % 5],
            kSkins[(k * 3) % 4],
            kHair[(k * 2 + index / 10) % 5],
            kShirts[(k + index / 10 * 2) % 6],
            k % 4 == 3,
            k % 3 != 1};
}

void PaintHair(QPainter& painter, const QRectF& head, const Look& look, bool woman, int index) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.hair);
    if (woman) {
        // Long hair falls behind the shoulders.
        painter.drawRoundedRect(
            QRectF(head.left() - 6, head.top() - 4, head.width() + 12, head.height() * 1.25), 14,
            14);
        // The long hair needs nothing more here; the front of it is drawn by PaintAvatar after the
        // face.
        return;
    }
    // The cap starts at the head's left middle and follows the top half of a slightly wider
    // ellipse round to the right. It drops to 35% of the head height, then curves back to the left
    // at 40% as a fringe. The fringe bulges to the right for odd indices and to the left for even
    // ones.
    QPainterPath cap;
    cap.moveTo(head.left() - 1, head.center().y());
    cap.arcTo(head.adjusted(-1, -3, 1, 0), 180, -180);
    cap.lineTo(head.right() + 1, head.top() + head.height() * 0.35);
    cap.quadTo(head.center().x() + (index % 2 ? 6 : -6), head.top() + head.height() * 0.15,
               head.left() - 1, head.top() + head.height() * 0.4);
    cap.closeSubpath();
    painter.drawPath(cap);
}

} // namespace

void PaintAvatar(QImage& image, int index) {
    // Indices from 10 up are drawn as women.
    const bool woman = index >= 10;
    const Look look = LookOf(index);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width();
    const qreal h = image.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, Lighter(look.backdrop, 0.4));
    sky.setColorAt(1, look.backdrop);
    painter.setPen(QPen(look.backdrop.darker(150), 1));
    painter.setBrush(sky);
    // The half-pixel inset puts the one-pixel border on whole pixels so it is not smeared across
    // two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);

    const QRectF head(w * 0.3, h * 0.16, w * 0.4, h * 0.44);
    // Long hair has to be painted before the shirt, neck and head so that they cover it.
    if (woman)
        PaintHair(painter, head, look, true, index);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.shirt);
    // The shirt runs past the bottom edge, so only its rounded top corners show.
    painter.drawRoundedRect(QRectF(w * 0.14, h * 0.66, w * 0.72, h * 0.5), 18, 18);
    painter.setBrush(look.skin);
    // The neck overlaps the top of the shirt and is covered at its top by the head drawn next.
    painter.drawRect(QRectF(w * 0.44, h * 0.55, w * 0.12, h * 0.13));
    painter.setPen(QPen(look.skin.darker(130), 1));
    painter.drawEllipse(head);
    if (!woman)
        PaintHair(painter, head, look, false, index);
    else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.hair);
        // The head covered the long hair's top, so a chord over the upper half of the head, angles
        // in sixteenths of a degree, puts the hair front back over the face.
        painter.drawChord(head.adjusted(-1, -2, 1, 0), 0, 180 * 16);
    }

    // Eyes sit 32% and 68% across the head and 55% down; later features are placed relative to
    // them.
    const QPointF eyeLeft(head.left() + head.width() * 0.32, head.top() + head.height() * 0.55);
    const QPointF eyeRight(head.left() + head.width() * 0.68, eyeLeft.y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawEllipse(eyeLeft, 2.2, 2.6);
    painter.drawEllipse(eyeRight, 2.2, 2.6);
    if (look.glasses) {
        painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(eyeLeft, 5.5, 4.5);
        painter.drawEllipse(eyeRight, 5.5, 4.5);
        // The bridge joins the inner edges of the two lenses, 5.5 pixels from each eye centre.
        painter.drawLine(eyeLeft + QPointF(5.5, 0), eyeRight - QPointF(5.5, 0));
    }
    if (woman) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 140, 140, 150));
        // Blush spots sit 7 pixels below each eye, shifted 2 pixels outward.
        painter.drawEllipse(eyeLeft + QPointF(-2, 7), 3.5, 2);
        painter.drawEllipse(eyeRight + QPointF(2, 7), 3.5, 2);
    }
    painter.setPen(
        QPen(woman ? QColor(200, 50, 70) : QColor(120, 50, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF mouth(head.center().x() - 6, head.top() + head.height() * 0.7, 12, 6);
    // The arc sweeps from 200 to 340 degrees, the lower part of the mouth box, which makes a
    // smile; otherwise the mouth is a straight line.
    if (look.smile)
        painter.drawArc(mouth, 200 * 16, 140 * 16);
    else
        painter.drawLine(mouth.left() + 2, mouth.center().y() + 2, mouth.right() - 2,
                         mouth.center().y() + 2);
}

} // namespace quillon::art
