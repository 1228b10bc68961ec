#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillon::art {

// The CJK font every picture writes with; LoadArtFont must have run first.
bool LoadArtFont();
QFont ArtFont(qreal pixelSize, bool bold = true);
// The largest pixel size at which `text` fits `box`, at most `maxPixelSize`.
qreal FittingPixelSize(const QString& text, const QRectF& box, qreal maxPixelSize);

// Text centred in `box` with a one-pixel dark outline, so it reads on any colour.
void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, qreal pixelSize,
                      const QColor& fill, const QColor& outline);

// A colour moved towards white by `amount` (0..1).
QColor Lighter(const QColor& colour, qreal amount);

} // namespace quillon::art
