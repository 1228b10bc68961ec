/*
 * Shared text and colour helpers for every painter. LoadArtFont registers one font file with Qt
 * and keeps its first family name in a function-local static, which ArtFont reads, so LoadArtFont
 * has to succeed before any text is built. FittingPixelSize shrinks a size until a text fits a
 * box. DrawOutlinedText centres a text path in a box, strokes it, then fills it.
 */
#include "art/art_style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace quillon::art {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Function-local static so the name lives for the whole program; it stays empty until LoadArtFont
// succeeds.
QString& FontFamily() {
    static QString family;
    return family;
}

} // namespace

bool LoadArtFont() {
    // addApplicationFont returns -1 when the file cannot be read or parsed.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    // A font collection may hold several families; only the first is used.
    FontFamily() = families.first();
    return true;
}

QFont ArtFont(qreal pixelSize, bool bold) {
    QFont font(FontFamily());
    // Pixel sizes are whole numbers of at least 1, so 0.4 becomes 1 and 13.6 becomes 14.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

qreal FittingPixelSize(const QString& text, const QRectF& box, qreal maxPixelSize) {
    qreal size = maxPixelSize;
    // Steps down by half a pixel and stops at the first size whose width fits and whose height is
    // within the box plus two pixels. Because ArtFont rounds, 14 and 13.5 both build a 14-pixel
    // font. A text that never fits ends at 6 or just below, and a maximum of 6 or less comes back
    // unchanged.
    while (size > 6) {
        const QFontMetricsF metrics(ArtFont(size));
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() + 2)
            break;
        size -= 0.5;
    }
    return size;
}

void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, qreal pixelSize,
                      const QColor& fill, const QColor& outline) {
    const QFont font = ArtFont(pixelSize);
    const QFontMetricsF metrics(font);
    const qreal x = box.center().x() - metrics.horizontalAdvance(text) / 2;
    // The baseline is placed so the span from ascent to descent is centred: ascent 20 and descent
    // 4 put it 8 pixels below the box centre.
    const qreal y = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroking before filling lets the fill cover the inner half of the 2.2-pixel stroke, so only
    // the outer part shows round the glyphs.
    painter.strokePath(path, QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
    painter.restore();
}

// Each channel moves the given fraction of its distance to 1: red 0.2 with amount 0.5 becomes 0.6.
// Alpha is kept.
QColor Lighter(const QColor& colour, qreal amount) {
    return QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * amount,
                            colour.greenF() + (1 - colour.greenF()) * amount,
                            colour.blueF() + (1 - colour.blueF()) * amount, colour.alphaF());
}

} // namespace quillon::art
