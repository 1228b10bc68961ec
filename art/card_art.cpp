/*
 * Paints playing cards: faces, jokers, backs, a fanned stack of backs and a small point card.
 * PaintCardFace lays a blank rounded card and draws rank and suit in two opposite corners. It then
 * picks the centre by rank: one large suit for the ace, a framed letter panel for 11 to 13, and a
 * pip pattern otherwise, with the two drawn as two pips. PaintCardBack draws through a caller's
 * painter and restores its state, so PaintBackFan can reuse it under a separate rotation per card.
 */
#include "art/art_style.h"
#include "art/painters.h"
#include "art/suit_shape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace quillon::art {

namespace {

// A pip position as fractions of the pip area; y 0 is the top row and 1 the bottom row.
struct Pip {
    qreal x;
    qreal y;
};

constexpr qreal kThird = 1.0 / 3.0;

// Pip places in the pip area (0..1 each way) for the counts 2..10.
std::vector<Pip> PipLayout(int count) {
    // Corners sit 20% and 80% across, on the top and bottom rows.
    const std::vector<Pip> corners{{0.2, 0}, {0.8, 0}, {0.2, 1}, {0.8, 1}};
    std::vector<Pip> pips;
    switch (count) {
    case 2:
        return {{0.5, 0}, {0.5, 1}};
    case 3:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
        return corners;
    case 5:
        pips = corners;
        pips.push_back({0.5, 0.5});
        return pips;
    case 9:
        return {{0.2, 0},      {0.2, kThird},     {0.2, 2 * kThird}, {0.2, 1},  {0.8, 0},
                {0.8, kThird}, {0.8, 2 * kThird}, {0.8, 1},          {0.5, 0.5}};
    case 10:
        return {{0.2, 0},       {0.2, kThird}, {0.2, 2 * kThird}, {0.2, 1},
                {0.8, 0},       {0.8, kThird}, {0.8, 2 * kThird}, {0.8, 1},
                {0.5, 1.0 / 6}, {0.5, 5.0 / 6}};
    // Counts 6 to 8 land here. The four corners and two middle-side pips make 6, a centre pip at a
    // quarter height makes 7, and another at three quarters makes 8.
    default:
        pips = corners;
        pips.push_back({0.2, 0.5});
        pips.push_back({0.8, 0.5});
        if (count >= 7)
            pips.push_back({0.5, 0.25});
        if (count == 8)
            pips.push_back({0.5, 0.75});
        return pips;
    }
}

QString RankText(int rank) {
    // Indexed directly by rank; 14 prints as the ace and 15 as the two.
    static const std::array<const char*, 16> kTexts{"",  "",  "",   "3", "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K", "A", "2"};
    return QString::fromLatin1(kTexts[static_cast<std::size_t>(rank)]);
}

void PaintBlank(QPainter& painter, const QSizeF& size) {
    // The half-pixel inset keeps the one-pixel border on whole pixels.
    const QRectF card = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(252, 252, 248));
    painter.drawRoundedRect(card, size.width() * 0.08, size.width() * 0.08);
}

// The rank and a small suit in the top-left corner, and again upside down bottom-right.
void PaintCornerIndexes(QPainter& painter, const QSizeF& size, int suit, int rank) {
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF rankBox(w * 0.02, h * 0.02, w * 0.22, h * 0.17);
    const QRectF suitBox(w * 0.06, h * 0.2, w * 0.14, w * 0.14);
    // The second pass moves the origin to the bottom-right corner and turns half a turn, so the
    // same boxes land upside down in the opposite corner.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(w, h);
            painter.rotate(180);
        }
        QFont font = ArtFont(h * 0.16);
        // The two-character 10 is narrowed to 72% width so it fits the same box as single
        // characters.
        if (rank == 10)
            font.setStretch(72);
        painter.setFont(font);
        painter.setPen(SuitColour(suit));
        painter.drawText(rankBox, Qt::AlignCenter, RankText(rank));
        DrawSuit(painter, suit, suitBox);
        painter.restore();
    }
}

void PaintPips(QPainter& painter, const QSizeF& size, int suit, int count) {
    // Pips are 15% of the width for 9 and 10 and 17% otherwise. The area is one pip shorter, so a
    // pip at y 1 ends exactly at 90% of the card height.
    const qreal pip = size.width() * (count >= 9 ? 0.15 : 0.17);
    const QRectF area(size.width() * 0.26, size.height() * 0.1, size.width() * 0.48,
                      size.height() * 0.8 - pip);
    for (const Pip& place : PipLayout(count)) {
        // x centres the pip on its point while y gives its top edge. At 80 by 120 with count 5:
        // pip 13.6, area from x 20.8 and 38.4 wide, from y 12 and 82.4 high. The centre pip's box
        // therefore starts at (33.2, 53.2).
        const QRectF box(area.left() + place.x * area.width() - pip / 2,
                         area.top() + place.y * area.height(), pip, pip);
        // Pips below 55% of the area are drawn inverted, so the middle row stays upright.
        DrawSuit(painter, suit, box, place.y > 0.55);
    }
}

void PaintAce(QPainter& painter, const QSizeF& size, int suit) {
    const qreal side = size.width() * 0.46;
    DrawSuit(painter, suit,
             QRectF(size.width() / 2 - side / 2, size.height() / 2 - side / 2, side, side));
}

// A framed portrait panel with the face letter and a suit in two corners.
void PaintCourt(QPainter& painter, const QSizeF& size, int suit, int rank) {
    const QRectF frame(size.width() * 0.24, size.height() * 0.13, size.width() * 0.52,
                       size.height() * 0.74);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, QColor(252, 236, 180));
    fill.setColorAt(0.5, QColor(255, 250, 230));
    fill.setColorAt(1, QColor(252, 236, 180));
    painter.setPen(QPen(SuitColour(suit), 1.2));
    painter.setBrush(fill);
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(212, 170, 40), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(2.5, 2.5, -2.5, -2.5));
    const qreal pip = size.width() * 0.13;
    DrawSuit(painter, suit, QRectF(frame.left() + 4, frame.top() + 4, pip, pip));
    // The lower corner suit is inverted, matching the upside-down corner indexes.
    DrawSuit(painter, suit, QRectF(frame.right() - 4 - pip, frame.bottom() - 4 - pip, pip, pip),
             true);
    DrawOutlinedText(painter, frame, RankText(rank), size.height() * 0.34, SuitColour(suit),
                     QColor(212, 170, 40));
}

void PaintJesterHat(QPainter& painter, const QRectF& box, const QColor& main,
                    const QColor& accent) {
    QPainterPath hat;
    // The outline runs from the lower left out to the left tip, in to a valley, up to the centre
    // tip and mirrors on the right, giving three points.
    hat.moveTo(box.left() + box.width() * 0.15, box.bottom());
    hat.lineTo(box.left(), box.top() + box.height() * 0.15);
    hat.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.55);
    hat.lineTo(box.center().x(), box.top());
    hat.lineTo(box.right() - box.width() * 0.35, box.top() + box.height() * 0.55);
    hat.lineTo(box.right(), box.top() + box.height() * 0.15);
    hat.lineTo(box.right() - box.width() * 0.15, box.bottom());
    hat.closeSubpath();
    painter.setPen(QPen(accent, 1));
    painter.setBrush(main);
    painter.drawPath(hat);
    const qreal bell = box.width() * 0.09;
    painter.setBrush(accent);
    // A bell in the accent colour is drawn on each of the three tips.
    for (const QPointF tip : {QPointF(box.left(), box.top() + box.height() * 0.15),
                              QPointF(box.center().x(), box.top()),
                              QPointF(box.right(), box.top() + box.height() * 0.15)})
        painter.drawEllipse(tip, bell, bell);
}

} // namespace

void PaintCardFace(QImage& image, int suit, int rank) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = image.size();
    PaintBlank(painter, size);
    PaintCornerIndexes(painter, size, suit, rank);
    if (rank == 14)
        PaintAce(painter, size, suit);
    else if (rank >= 11 && rank <= 13)
        PaintCourt(painter, size, suit, rank);
    else
        PaintPips(painter, size, suit, rank == 15 ? 2 : rank);
}

void PaintJoker(QImage& image, bool big) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = image.size();
    const qreal w = size.width();
    const qreal h = size.height();
    PaintBlank(painter, size);
    const QColor ink = big ? QColor(200, 16, 32) : QColor(20, 20, 24);
    const QColor accent = big ? QColor(230, 180, 30) : QColor(150, 150, 150);
    const QString word = QStringLiteral("JOKER");
    painter.setFont(ArtFont(h * 0.1));
    painter.setPen(ink);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(w, h);
            painter.rotate(180);
        }
        // The word is written one letter per row down the left edge, rows 9% of the height apart
        // from 3% down, then repeated upside down in the opposite corner.
        for (int i = 0; i < word.size(); ++i)
            painter.drawText(QRectF(w * 0.03, h * (0.03 + 0.09 * i), w * 0.16, h * 0.1),
                             Qt::AlignCenter, word.mid(i, 1));
        painter.restore();
    }
    const QRectF hat(w * 0.27, h * 0.2, w * 0.46, h * 0.3);
    PaintJesterHat(painter, hat, ink, accent);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(255, 228, 200));
    painter.drawEllipse(QRectF(w * 0.37, h * 0.47, w * 0.26, w * 0.26));
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(w * 0.45, h * 0.56), w * 0.025, w * 0.025);
    painter.drawEllipse(QPointF(w * 0.55, h * 0.56), w * 0.025, w * 0.025);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(w * 0.43, h * 0.56, w * 0.14, h * 0.06), 200 * 16, 140 * 16);
    DrawOutlinedText(painter, QRectF(0, h * 0.7, w, h * 0.13),
                     big ? QStringLiteral("大王") : QStringLiteral("小王"), h * 0.11, ink, accent);
}

void PaintCardBack(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = box.width() * 0.08;
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(QColor(250, 250, 246));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const QRectF inner = box.adjusted(box.width() * 0.08, box.width() * 0.08, -box.width() * 0.08,
                                      -box.width() * 0.08);
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, QColor(36, 84, 160));
    fill.setColorAt(1, QColor(20, 50, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    // Clipping to the inner rectangle lets the diagonals start well outside it and be cut at its
    // edges. Clipping is switched off again before the emblem.
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(120, 160, 220), 1));
    const qreal step = box.width() / 7;
    // d runs from one inner height left of the panel to one height past its right, so lines of
    // both slopes cover the whole panel. They are spaced a seventh of the card width apart.
    for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        painter.drawLine(QPointF(inner.left() + d, inner.top()),
                         QPointF(inner.left() + d - inner.height(), inner.bottom()));
        painter.drawLine(QPointF(inner.left() + d, inner.top()),
                         QPointF(inner.left() + d + inner.height(), inner.bottom()));
    }
    painter.setClipping(false);
    const qreal emblem = box.width() * 0.36;
    painter.setPen(QPen(QColor(230, 190, 60), 1.5));
    painter.setBrush(QColor(20, 50, 110));
    painter.drawEllipse(box.center(), emblem / 2, emblem / 2);
    DrawOutlinedText(painter,
                     QRectF(box.center() - QPointF(emblem, emblem) / 2, QSizeF(emblem, emblem)),
                     QStringLiteral("Q"), emblem * 0.7, QColor(240, 200, 70), QColor(20, 50, 110));
    painter.restore();
}

void PaintBackFan(QImage& image, int cards) {
    // Backs are laid out at this fixed size and scaled to the image afterwards.
    constexpr QSizeF kBack(78, 103);
    // Neighbouring cards turn by up to 9 degrees, less when there are many, so the fan spans at
    // most 70: 5 cards get 9 each, 11 cards get 7 each.
    const qreal spread = cards > 1 ? std::min(9.0, 70.0 / (cards - 1)) : 0;
    // The pivot lies 1.6 card heights down, below the cards, so they spread in an arc.
    const QPointF pivot(kBack.width() / 2, kBack.height() * 1.6);
    std::vector<QTransform> turns;
    QRectF bounds;
    for (int i = 0; i < cards; ++i) {
        QTransform turn;
        turn.translate(pivot.x(), pivot.y());
        // Angles are symmetric about zero: three cards at spread 9 turn by -9, 0 and 9.
        turn.rotate((i - (cards - 1) / 2.0) * spread);
        turn.translate(-pivot.x(), -pivot.y());
        turns.push_back(turn);
        // The union of all turned card rectangles is the area the fan occupies, used to fit it to
        // the image.
        bounds = bounds.united(turn.mapRect(QRectF(QPointF(0, 0), kBack)));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fan's bounds are scaled to fill the image on each axis separately, so the fan may
    // stretch if the proportions differ. The bounds' top-left is then moved to the origin.
    painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    for (const QTransform& turn : turns) {
        painter.save();
        // Combining keeps the fitting transform under each card's turn. Later cards are drawn over
        // earlier ones.
        painter.setTransform(turn, true);
        PaintCardBack(painter, QRectF(QPointF(0, 0), kBack));
        painter.restore();
    }
}

void PaintPointCard(QImage& image, int suit, int rank) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = image.size();
    PaintBlank(painter, size);
    // The rank takes the top 40% of the card, and a suit half the card's width sits below it from
    // 45% down.
    painter.setFont(ArtFont(size.height() * 0.3));
    painter.setPen(SuitColour(suit));
    painter.drawText(QRectF(2, 1, size.width() - 4, size.height() * 0.4), Qt::AlignCenter,
                     RankText(rank));
    const qreal pip = size.width() * 0.5;
    DrawSuit(painter, suit, QRectF((size.width() - pip) / 2, size.height() * 0.45, pip, pip));
}

} // namespace quillon::art
