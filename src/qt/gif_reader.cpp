#include "qt/gif_reader.h"

#include <gif_lib.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <memory>

namespace quillon {

namespace {

// Larger than any picture of the table; a header claiming more is not one of them.
constexpr int kMostSide = 4096;

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

} // namespace

QImage ReadGif(const QString& path) {
    int error = 0;
    const std::unique_ptr<GifFileType, CloseGif> gif(
        DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        return {};
    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& desc = frame.ImageDesc;
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (!colours || !frame.RasterBits || width <= 0 || height <= 0 || width > kMostSide ||
        height > kMostSide || desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 ||
        desc.Height <= 0 || desc.Left + desc.Width > width || desc.Top + desc.Height > height)
        return {};
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), 0, &control);
    // Pixels are fully opaque or fully clear, so the premultiplied values are the plain ones.
    QImage image(width, height,
                 control.TransparentColor == NO_TRANSPARENT_COLOR
                     ? QImage::Format_RGB32
                     : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    // One look-up per pixel: a clear or unknown index keeps what the fill left.
    std::array<QRgb, 256> palette{};
    palette.fill(reinterpret_cast<const QRgb*>(image.constScanLine(0))[0]);
    for (int index = 0; index < std::min(colours->ColorCount, 256); ++index) {
        const GifColorType& colour = colours->Colors[index];
        if (index != control.TransparentColor)
            palette[static_cast<std::size_t>(index)] = qRgb(colour.Red, colour.Green, colour.Blue);
    }
    // giflib has already put the rows of an interlaced frame in their places.
    for (int y = 0; y < desc.Height; ++y) {
        const GifByteType* stored = frame.RasterBits + static_cast<std::ptrdiff_t>(y) * desc.Width;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(desc.Top + y)) + desc.Left;
        for (int x = 0; x < desc.Width; ++x)
            line[x] = palette[stored[x]];
    }
    return image;
}

} // namespace quillon
