#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>
#include <map>
#include <tuple>

namespace quillon {

class SuppliedPictures;

// The pictures the view draws, by the core's picture number. Art comes from
// `<folder>/<number>.gif`; until a number has art, a labelled placeholder stands in for it.
class PictureStore {
public:
    static constexpr QSize kPlaceholderSize{71, 96};

    explicit PictureStore(QString folder) : m_folder(std::move(folder)) {}

    // The picture, or a placeholder of `placeholderSize` when there is no art for the number.
    QPixmap picture(int number, QSize placeholderSize = kPlaceholderSize);
    // The part `source` of the picture drawn at `size`. Cards and the frame are drawn at a size
    // of their own on every paint, so each scaling is done once and kept.
    QPixmap scaled(int number, const QRect& source, QSize size);
    // True when the number has real art, whose own size is then its natural size.
    bool hasArt(int number);
    // Starts decoding a built-in picture on a thread of its own, so that a large one is ready
    // by the time the first paint needs it.
    void prefetch(int number);
    // Pictures handed over at run time are drawn from here too.
    void useSupplied(const SuppliedPictures& supplied) { m_supplied = &supplied; }

private:
    bool loadArt(int number, QPixmap& art);

    QString builtInPath(int number) const;

    const QString m_folder;
    const SuppliedPictures* m_supplied = nullptr;
    QHash<int, QPixmap> m_art;
    QHash<int, bool> m_known;
    std::map<int, std::future<QImage>> m_decoding;
    std::map<std::tuple<int, int, int, int, int, int, int>, QPixmap> m_scaled;
};

} // namespace quillon
