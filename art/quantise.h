#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace quillon::art {

// An image reduced to at most 256 colours, as a GIF stores it.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels;
    // The palette entry that stands for see-through pixels, or -1.
    int transparentIndex = -1;
};

// Pixels less than half opaque become transparent; the others keep their colour, exactly when
// the image has few colours and otherwise by a median cut of a 6-bit-per-channel histogram,
// each pixel taking the nearest palette colour.
IndexedImage Quantise(const QImage& image);

} // namespace quillon::art
