/*
 * Writes an indexed image as a single-frame GIF with giflib. WriteGif opens the file and writes
 * the screen descriptor with a 256-entry colour map built by MakeColourMap. WriteFrame then adds a
 * transparency extension when needed, the image descriptor and each pixel row. The colour map is
 * freed and the file closed even after a failed step, and the result is true only when every step
 * succeeded.
 */
#include "art/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace quillon::art {

namespace {

constexpr int kPaletteSize = 256;

// giflib wants a power-of-two colour map; unused entries stay black.
ColorMapObject* MakeColourMap(const std::vector<QRgb>& palette) {
    std::vector<GifColorType> colours(kPaletteSize, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])),
                                  static_cast<GifByteType>(qGreen(palette[i])),
                                  static_cast<GifByteType>(qBlue(palette[i]))};
    return GifMakeMapObject(kPaletteSize, colours.data());
}

bool WriteFrame(GifFileType* gif, const IndexedImage& image) {
    // A negative index means no transparency, so no extension is written; otherwise the extension
    // marks that palette index as transparent.
    if (image.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 0;
        control.TransparentColor = image.transparentIndex;
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
            GIF_ERROR)
            return false;
    }
    // The frame covers the whole screen from (0, 0), is not interlaced and uses the global colour
    // map.
    if (EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_ERROR)
        return false;
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        // Pixels are stored row after row, width entries per row; each row is copied into a
        // separate line buffer before it is written.
        const auto start = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        std::copy(start, start + image.width, line.begin());
        if (EGifPutLine(gif, line.data(), image.width) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

bool WriteGif(const IndexedImage& image, const QString& path) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (gif == nullptr)
        return false;
    // Selects the GIF89 format, which the graphics control extension needs.
    EGifSetGifVersion(gif, true);
    ColorMapObject* colours = MakeColourMap(image.palette);
    // The colour resolution is 8 bits and the background index 0; && skips WriteFrame when the
    // screen descriptor fails.
    bool written = EGifPutScreenDesc(gif, image.width, image.height, 8, 0, colours) != GIF_ERROR &&
                   WriteFrame(gif, image);
    GifFreeMapObject(colours);
    // The close comes first in the && so it runs whether or not writing succeeded.
    written = EGifCloseFile(gif, &error) != GIF_ERROR && written;
    return written;
}

} // namespace quillon::art
