/*
 * Paints buttons and small badges: text buttons, round suit buttons, the ready mark and the trump
 * indicator. Text buttons and the ready mark share PaintPlate, a top-lit rounded plate.
 * PaintPlate's face colour comes from FaceColour and its rim width from the hover state. Suit
 * glyphs come from DrawSuit.
 */
#include "art/art_style.h"
#include "art/painters.h"
#include "art/suit_shape.h"

#include <QPainter>

namespace quillon::art {

namespace {

constexpr QColor kGlow(255, 230, 90);

// Hover moves the base 35% of the way to white. Disabled ignores the base and uses a fixed grey.
// Any other state keeps the base.
QColor FaceColour(ButtonLook look) {
    switch (look.state) {
    case ButtonState::Hover:
        return Lighter(look.base, 0.35);
    case ButtonState::Disabled:
        return QColor(150, 150, 150);
    default:
        return look.base;
    }
}

// A rounded, lit-from-above plate; the hover look adds a golden rim.
void PaintPlate(QPainter& painter, const QRectF& box, ButtonLook look, qreal radius) {
    const QColor face = FaceColour(look);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, Lighter(face, 0.45));
    fill.setColorAt(0.5, face);
    fill.setColorAt(1, face.darker(135));
    const bool hover = look.state == ButtonState::Hover;
    painter.setPen(QPen(hover ? kGlow : face.darker(200), hover ? 2 : 1));
    painter.setBrush(fill);
    // The two-pixel hover rim is inset by a whole pixel instead of half, so the stroke stays
    // inside the image.
    const qreal inset = hover ? 1 : 0.5;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace

void PaintButton(QImage& image, const QString& text, ButtonLook look) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(image.rect());
    // The corner radius is a third of the height, capped at 8: an 18-pixel button gets 6, a
    // 30-pixel one gets 8.
    PaintPlate(painter, box, look, std::min(box.height() / 3, 8.0));
    const QRectF textBox = box.adjusted(3, 1, -3, -1);
    // Text starts at 62% of the height and shrinks until it fits the box less 3 pixels at each
    // side and 1 at top and bottom.
    const qreal pixelSize = FittingPixelSize(text, textBox, box.height() * 0.62);
    const bool disabled = look.state == ButtonState::Disabled;
    DrawOutlinedText(painter, textBox, text, pixelSize,
                     disabled ? QColor(225, 225, 225) : QColor(255, 255, 255),
                     disabled ? QColor(110, 110, 110) : FaceColour(look).darker(230));
}

void PaintSuitButton(QImage& image, int suit, bool hover) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    // The gradient's bright centre sits 8 pixels left of and 10 pixels above the middle, so the
    // disc looks lit from the top left.
    QRadialGradient fill(box.center() - QPointF(8, 10), box.width() * 0.75);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, hover ? QColor(255, 236, 160) : QColor(214, 214, 206));
    painter.setPen(QPen(hover ? QColor(240, 170, 20) : QColor(90, 90, 90), hover ? 3 : 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(box);
    const qreal side = box.width() * 0.5;
    // The suit fills a centred square half as wide as the disc.
    DrawSuit(painter, suit, QRectF(box.center() - QPointF(side, side) / 2, QSizeF(side, side)));
}

void PaintReadyMark(QImage& image, int bracket) {
    // bracket indexes this three-entry table directly, so only 0, 1 and 2 are valid.
    static const QColor kColours[] = {QColor(40, 160, 60), QColor(170, 180, 196),
                                      QColor(226, 176, 30)};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(image.rect());
    // A radius of half the height makes the plate's ends fully round.
    PaintPlate(painter, box, {kColours[bracket], ButtonState::Normal}, box.height() / 2);
    DrawOutlinedText(painter, box, QStringLiteral("OK"), box.height() * 0.75, Qt::white,
                     kColours[bracket].darker(220));
}

void PaintTrumpIndicator(QImage& image, int suit) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(120, 20, 24));
    fill.setColorAt(1, QColor(70, 10, 14));
    painter.setPen(QPen(QColor(230, 190, 60), 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
    // The header text is fixed at 26 pixels in the top 36-pixel band. The plate starts at y 48 and
    // ends about 10 pixels above the bottom.
    DrawOutlinedText(painter, QRectF(0, 6, box.width(), 36), QStringLiteral("主牌"), 26,
                     QColor(255, 220, 90), QColor(60, 0, 0));
    const QRectF plate(8, 48, box.width() - 16, box.height() - 58);
    painter.setPen(QPen(QColor(230, 190, 60), 1));
    painter.setBrush(QColor(250, 248, 240));
    painter.drawRoundedRect(plate, 6, 6);
    // The suit fills a centred square 72% of the plate's width.
    const qreal side = plate.width() * 0.72;
    DrawSuit(painter, suit, QRectF(plate.center() - QPointF(side, side) / 2, QSizeF(side, side)));
}

} // namespace quillon::art
