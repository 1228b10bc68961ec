#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>

namespace quillon {

class SuppliedPictures;

// The pictures the view draws, by the core's picture number. Art comes from the Qt resources
// `:/pictures/<number>.gif`; until a number has art, a labelled placeholder stands in for it.
class PictureStore {
public:
    static constexpr QSize kPlaceholderSize{71, 96};

    // The picture, or a placeholder of `placeholderSize` when there is no art for the number.
    QPixmap picture(int number, QSize placeholderSize = kPlaceholderSize);
    // True when the number has real art, whose own size is then its natural size.
    bool hasArt(int number);
    // Pictures handed over at run time are drawn from here too.
    void useSupplied(const SuppliedPictures& supplied) { m_supplied = &supplied; }

private:
    bool loadArt(int number, QPixmap& art) const;

    const SuppliedPictures* m_supplied = nullptr;
    QHash<int, QPixmap> m_art;
    QHash<int, bool> m_known;
};

} // namespace quillon
