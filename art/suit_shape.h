#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace quillon::art {

// Suit index as the cards number them: 0 diamonds, 1 clubs, 2 hearts, 3 spades.
enum Suit : int { kDiamonds = 0, kClubs = 1, kHearts = 2, kSpades = 3 };

QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);
// The suit symbol filled in its colour; upside down when `inverted`.
void DrawSuit(class QPainter& painter, int suit, const QRectF& box, bool inverted = false);

} // namespace quillon::art
