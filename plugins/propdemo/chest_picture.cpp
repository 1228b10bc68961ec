/*
 * Draws the closed and open chest pictures into an indexed-colour canvas and encodes each as an
 * in-memory GIF with giflib. Canvas stores one palette index per pixel, row by row, over
 * kChestWidth × kChestHeight. fill clips rectangles to the canvas, and box draws an outline with
 * fill and then fills the inside. Encode streams the screen descriptor, a transparency extension,
 * the image descriptor and every row through Append into a string, and returns an empty string on
 * any failure. Body is drawn after each lid, so it lies on top of it.
 */
#include "chest_picture.h"

#include <gif_lib.h>

#include <array>
#include <vector>

namespace propdemo {
namespace {

// The enumerators are palette indices and must stay in the same order as kPalette; Clear is index
// 0 and is also the transparent colour.
enum Colour : GifPixelType { Clear, Outline, DarkWood, Wood, Gold, Shine, Inside, Coin };

constexpr int kPaletteSize = 8;
// Eight entries match the colour resolution of 3 bits (2³ = 8) passed to EGifPutScreenDesc.
constexpr std::array<GifColorType, kPaletteSize> kPalette = {{{0, 0, 0},
                                                              {40, 22, 8},
                                                              {110, 60, 20},
                                                              {160, 96, 40},
                                                              {220, 170, 40},
                                                              {255, 230, 120},
                                                              {30, 16, 6},
                                                              {250, 200, 30}}};

class Canvas {
public:
    Canvas() : m_pixels(static_cast<std::size_t>(kChestWidth * kChestHeight), Clear) {}

    void fill(int left, int top, int width, int height, Colour colour) {
        // Clipping the loop bounds drops any part of the rectangle outside the canvas, and a width
        // or height of zero or less draws nothing.
        for (int y = std::max(0, top); y < std::min(kChestHeight, top + height); ++y)
            for (int x = std::max(0, left); x < std::min(kChestWidth, left + width); ++x)
                m_pixels[static_cast<std::size_t>(y * kChestWidth + x)] = colour;
    }
    // A filled box with a one-pixel outline.
    void box(int left, int top, int width, int height, Colour colour) {
        fill(left, top, width, height, Outline);
        // The inner fill leaves a one-pixel outline on every side; a box 2 pixels wide or narrower
        // is outline only.
        fill(left + 1, top + 1, width - 2, height - 2, colour);
    }
    const std::vector<GifPixelType>& pixels() const { return m_pixels; }

private:
    std::vector<GifPixelType> m_pixels;
};

int Append(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the std::string that Encode passes to EGifOpen. Returning the full length tells
    // giflib that every byte was taken.
    auto* out = static_cast<std::string*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

std::string Encode(const Canvas& canvas) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    if (gif == nullptr)
        return {};
    // Selects GIF89, the version that carries the graphics control extension and with it
    // transparency.
    EGifSetGifVersion(gif, true);
    ColorMapObject* colours = GifMakeMapObject(kPaletteSize, kPalette.data());
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = Clear;
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    // The steps short-circuit at the first failure, and the row loop also stops once `written` is
    // false.
    bool written =
        EGifPutScreenDesc(gif, kChestWidth, kChestHeight, 3, 0, colours) != GIF_ERROR &&
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
            GIF_ERROR &&
        EGifPutImageDesc(gif, 0, 0, kChestWidth, kChestHeight, false, nullptr) != GIF_ERROR;
    std::vector<GifPixelType> line(kChestWidth);
    for (int y = 0; written && y < kChestHeight; ++y) {
        const auto start = canvas.pixels().begin() + static_cast<std::ptrdiff_t>(y) * kChestWidth;
        std::copy(start, start + kChestWidth, line.begin());
        written = EGifPutLine(gif, line.data(), kChestWidth) != GIF_ERROR;
    }
    GifFreeMapObject(colours);
    // The file is closed even after an earlier failure so the handle is released; success needs
    // both the close and every earlier step.
    written = EGifCloseFile(gif, &error) != GIF_ERROR && written;
    return written ? bytes : std::string();
}

// The chest's lower body with its bands and lock.
void Body(Canvas& canvas) {
    // The body runs from row 24 to row 51, inside the 54 rows, and its top row overlaps the closed
    // lid's bottom edge.
    canvas.box(4, 24, 56, 28, Wood);
    canvas.fill(5, 25, 54, 3, DarkWood);
    // Two 4-pixel bands at x 12 and x 48, the same columns as the lid bands, so the bands line up
    // across lid and body.
    for (int x : {12, 48})
        canvas.fill(x, 25, 4, 26, Gold);
    // A 10×12 lock plate centred on the front, with a 2×5 keyhole inside it.
    canvas.box(27, 24, 10, 12, Gold);
    canvas.fill(31, 28, 2, 5, Outline);
}

} // namespace

std::string ClosedChestGif() {
    Canvas canvas;
    // The closed lid spans rows 6–25 and sits directly on the body.
    canvas.box(4, 6, 56, 20, Wood);
    canvas.fill(5, 7, 54, 4, Shine);
    canvas.fill(5, 11, 54, 2, DarkWood);
    for (int x : {12, 48})
        canvas.fill(x, 7, 4, 18, Gold);
    Body(canvas);
    return Encode(canvas);
}

std::string OpenChestGif() {
    Canvas canvas;
    // The lid stands open behind the body, the coins glint inside.
    canvas.box(4, 0, 56, 12, DarkWood);
    canvas.box(6, 12, 52, 14, Inside);
    // Six coins at x 9, 17, … 49, alternating between rows 14 and 17.
    for (int i = 0; i < 6; ++i)
        canvas.box(9 + i * 8, 14 + (i % 2) * 3, 7, 7, Coin);
    canvas.fill(14, 15, 2, 2, Shine);
    canvas.fill(38, 18, 2, 2, Shine);
    Body(canvas);
    return Encode(canvas);
}

} // namespace propdemo
