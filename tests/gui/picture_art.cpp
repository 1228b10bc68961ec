/*
 * Checks the picture art built into the build tree's bin/pictures folder. The store must find real
 * pictures and give them the sizes the catalogue lists, and every catalogued number must have a
 * GIF of that size. Suit pictures must carry their suit's colour, and card corners must be
 * transparent while card centres are opaque. Colour checks count opaque pixels near a reference
 * colour rather than matching exact values, so a fine grain or palette shift does not matter.
 */
#include "qt/picture_store.h"
#include "table/picture_catalog.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quillon {
namespace {

constexpr QRgb kHeartsRed = qRgb(200, 16, 32);
constexpr QRgb kSpadesBlack = qRgb(20, 20, 24);

// Colours are near when the summed absolute red, green and blue differences stay under 40; e.g.
// (200,16,32) against (210,20,40) differs by 10+4+8=22 and counts as near, while (150,16,32)
// differs by 50 and does not.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <
           40;
}

int PixelsNear(const QImage& image, QRgb colour) {
    // Converting to ARGB32 makes pixel() carry alpha whatever the source format, and only fully
    // opaque pixels are ever counted, so transparent corners never add to a colour.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qAlpha(rgb.pixel(x, y)) == 255 && Near(rgb.pixel(x, y), colour))
                ++count;
    return count;
}

TEST(PictureArt, StoreFindsRealArt) {
    // A card face, an action button, a notice.
    const int cases[] = {3, 154, kIllegalPlayNotice};
    PictureStore store{QUILLON_BUILD_DIR "/bin/pictures"};
    for (const int number : cases) {
        EXPECT_TRUE(store.hasArt(number)) << number;
        // The catalogue size is dereferenced without a check, so every case here must be a
        // catalogued number.
        const auto size = CatalogPictureSize(number);
        EXPECT_EQ(store.picture(number).size(), QSize(size->width, size->height)) << number;
    }
    // A number outside the art set must report no art rather than a blank picture.
    EXPECT_FALSE(store.hasArt(212));
}

TEST(PictureArt, EveryCataloguedNumberHasArtOfItsSize) {
    for (const int number : CatalogPictureNumbers()) {
        const QImage image(QStringLiteral(QUILLON_BUILD_DIR "/bin/pictures/%1.gif").arg(number));
        ASSERT_FALSE(image.isNull()) << number;
        const auto size = CatalogPictureSize(number);
        EXPECT_EQ(image.size(), QSize(size->width, size->height)) << number;
    }
}

TEST(PictureArt, SuitsHaveTheirColours) {
    struct Case {
        int number;
        int red;
        int black;
    };
    // Sevens of hearts and of spades, large and small, and the big joker: red cards carry no black.
    const Case cases[] = {{39, 1, 0}, {55, 0, 1}, {333, 1, 0}, {346, 0, 1}, {17, 1, 0}};
    for (const Case& c : cases) {
        const QImage image(QStringLiteral(QUILLON_BUILD_DIR "/bin/pictures/%1.gif").arg(c.number));
        // More than 20 near pixels counts as carrying the colour, so a handful of stray pixels
        // does not flip the result either way.
        EXPECT_EQ(PixelsNear(image, kHeartsRed) > 20, c.red == 1) << c.number;
        EXPECT_EQ(PixelsNear(image, kSpadesBlack) > 20, c.black == 1) << c.number;
    }
}

TEST(PictureArt, CardCornersAreTransparent) {
    const int cases[] = {3, 18, 63, 301, 354};
    for (const int number : cases) {
        const QImage image(QStringLiteral(QUILLON_BUILD_DIR "/bin/pictures/%1.gif").arg(number));
        // The top-left pixel must be fully transparent and the centre fully opaque.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << number;
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << number;
    }
}

} // namespace
} // namespace quillon

// The application must outlive every picture and go before the leak check runs.
