/*
 * Hands out pixmaps by picture number. Numbers from SuppliedPictures::kFirstNumber up are decoded
 * from bytes handed over at run time. Lower numbers come from GIF files in the folder, either from
 * a finished prefetch thread or read on the spot. hasArt loads each number at most once and
 * remembers the outcome, failure included, so picture returns either cached art or a freshly drawn
 * placeholder, and scaled keeps each crop and size it makes.
 */
#include "qt/picture_store.h"

#include "qt/gif_reader.h"
#include "scene/supplied_pictures.h"

#include <QPainter>

namespace quillon {

namespace {

// Numbers in the same hundred share a colour, so the kind of picture shows at a glance.
QColor PlaceholderColour(int number) {
    // Picture 305 falls in hundred 3, which gives hue 3*47 = 141; the step of 47 spreads
    // neighbouring hundreds around the colour wheel.
    return QColor::fromHsv((number / 100) * 47 % 360, 110, 210);
}

QPixmap Placeholder(int number, QSize size) {
    // A zero or negative size is raised to at least 1x1, so there is always something to paint on.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(PlaceholderColour(number));
    // The rect is inset by half a pixel so that the 1-pixel pen falls wholly inside the pixmap
    // instead of being clipped at the edges.
    painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

} // namespace

QString PictureStore::builtInPath(int number) const {
    return QStringLiteral("%1/%2.gif").arg(m_folder).arg(number);
}

void PictureStore::prefetch(int number) {
    // Supplied numbers have no file to decode, and a number that is already being decoded is not
    // started twice.
    if (number < SuppliedPictures::kFirstNumber && !m_decoding.contains(number))
        m_decoding.emplace(number, std::async(std::launch::async, [path = builtInPath(number)] {
                               return ReadGif(path);
                           }));
}

bool PictureStore::loadArt(int number, QPixmap& art) {
    if (number >= SuppliedPictures::kFirstNumber) {
        const std::string* bytes = m_supplied ? m_supplied->find(number) : nullptr;
        return bytes && art.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                         static_cast<uint>(bytes->size()));
    }
    if (const auto decoding = m_decoding.find(number); decoding != m_decoding.end()) {
        // get() waits for the thread if it has not finished yet; the future is erased because it
        // can be read only once.
        art = QPixmap::fromImage(decoding->second.get());
        m_decoding.erase(decoding);
        return !art.isNull();
    }
    // With no prefetch for this number, the file is decoded on the calling thread.
    art = QPixmap::fromImage(ReadGif(builtInPath(number)));
    return !art.isNull();
}

bool PictureStore::hasArt(int number) {
    const auto known = m_known.constFind(number);
    if (known != m_known.constEnd())
        return *known;
    QPixmap art;
    const bool found = loadArt(number, art);
    if (found)
        m_art.insert(number, art);
    // A failure is cached too, so a missing file is not read again on every paint.
    m_known.insert(number, found);
    return found;
}

QPixmap PictureStore::scaled(int number, const QRect& source, QSize size) {
    const auto key = std::make_tuple(number, source.x(), source.y(), source.width(),
                                     source.height(), size.width(), size.height());
    // The key holds every value that shapes the result, so a different crop or target size gets an
    // entry of its own.
    if (const auto found = m_scaled.find(key); found != m_scaled.end())
        return found->second;
    QPixmap result(size);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        // A number without art gets a placeholder drawn at the target size, which is cropped and
        // cached just like real art.
        painter.drawPixmap(QRect(QPoint(), size), picture(number, size), source);
    }
    m_scaled.emplace(key, result);
    return result;
}

QPixmap PictureStore::picture(int number, QSize placeholderSize) {
    if (hasArt(number))
        return m_art.value(number);
    return Placeholder(number, placeholderSize);
}

} // namespace quillon
