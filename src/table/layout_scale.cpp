/*
 * Maps 1024 x 768 design coordinates to the window with one scale per axis, read from the table
 * state. `SizeWindowAndScale` sizes the window from the screen, framing it when the screen is
 * larger than the design. It sets both scales to `kSmallScale` or 1 and then places the background
 * and decoration strips. Every `ScaleX`, `ScaleY`, `Put` and `PutSized` call reads the stored
 * scales, so they give design sizes until this has run.
 */
#include "table/layout_scale.h"

#include "app/client.h"
#include "platform/screen.h"
#include "table/picture_catalog.h"
#include "table/window_frame.h"

#include <cmath>

namespace quillon {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFramedHeightTwips = 11940;
constexpr int kFramedWidthTwips = 15600;
constexpr int kFrameTopTwips = 300;
constexpr int kFrameHeightLossTwips = 420;
constexpr int kFrameLeftTwips = 120;
constexpr int kFrameWidthLossTwips = 240;
constexpr int kSmallListFont = 8;
constexpr int kBottomStripHeight = 117;
constexpr int kTopStripHeight = 96;

// `nearbyint` rounds in the default mode, so ties go to the even value: 117 at 0.78125 is
// 91.40625, giving 91, and 96 gives exactly 75.
std::int16_t Scale(double value, float scale) {
    return static_cast<std::int16_t>(std::nearbyint(value * static_cast<double>(scale)));
}

} // namespace

std::int16_t ScaleX(const Client& client, double designValue) {
    return Scale(designValue, client.table.LayoutScaleX);
}

std::int16_t ScaleY(const Client& client, double designValue) {
    return Scale(designValue, client.table.LayoutScaleY);
}

namespace {

// The bottom strip lies flush with the bottom of the table, the top strip at its corner.
void PlaceDecorationStrips(Client& client) {
    MainForm& form = client.scene.mainForm;
    const int width = ScaleX(client, kDesignWidth);
    const int bottomHeight = ScaleY(client, kBottomStripHeight);
    // The strip's top is measured from `Pic1`'s height, so `Pic1` must be sized first, which
    // `SizeWindowAndScale` does before calling here.
    form.imgDilan.setGeometry(0, form.Pic1.height() - bottomHeight, width, bottomHeight);
    form.imgDinglan.setGeometry(0, 0, width, ScaleY(client, kTopStripHeight));
}

} // namespace

void Put(Client& client, Control& control, Place place) {
    control.move(ScaleX(client, place.left), ScaleY(client, place.top));
}

void PutSized(Client& client, Control& control, Place place, int width, int height) {
    control.setGeometry(ScaleX(client, place.left), ScaleY(client, place.top),
                        ScaleX(client, width), ScaleY(client, height));
}

void SizeWindowAndScale(Client& client) {
    const int screenWidth = client.services.screen.width();
    const int screenHeight = client.services.screen.height();
    MainForm& form = client.scene.mainForm;

    int height = screenHeight;
    int picTop = 0;
    int picHeight = screenHeight;
    if (screenHeight > kDesignHeight) {
        // 11940 / 15 gives a 796-pixel window, with the table 20 pixels down and (11940 - 420) /
        // 15 = 768 pixels high, exactly the design height.
        height = kFramedHeightTwips / kTwipsPerPixel;
        picTop = kFrameTopTwips / kTwipsPerPixel;
        picHeight = (kFramedHeightTwips - kFrameHeightLossTwips) / kTwipsPerPixel;
    }
    int width = screenWidth;
    int picLeft = 0;
    int picWidth = screenWidth;
    if (screenWidth > kDesignWidth) {
        // Likewise 15600 / 15 gives 1040 pixels, with the table 8 pixels in and (15600 - 240) / 15
        // = 1024 pixels wide.
        width = kFramedWidthTwips / kTwipsPerPixel;
        picLeft = kFrameLeftTwips / kTwipsPerPixel;
        picWidth = (kFramedWidthTwips - kFrameWidthLossTwips) / kTwipsPerPixel;
    }
    form.setGeometry(0, 0, width, height);
    form.Pic1.setGeometry(picLeft, picTop, picWidth, picHeight);
    // Either framed size rule paints the frame; painting the final size once is the same.
    if (screenWidth > kDesignWidth || screenHeight > kDesignHeight)
        PaintFrame(client);

    // Either axis below the design makes the table small: an 800 x 600 screen gives 1024 x 0.78125
    // = 800 and 768 x 0.78125 = 600. A screen taller but narrower than the design is both framed
    // and small.
    const bool small = screenWidth < kDesignWidth || screenHeight < kDesignHeight;
    client.table.LayoutScaleX = client.table.LayoutScaleY = small ? kSmallScale : 1.0F;
    // The small table shows the background stretched to its size, sent to the back.
    form.Pic1.setPicture(kTableBackground1);
    // Only the small table stretches the background; at scale 1 the picture is shown at its own
    // size.
    form.Pic1.setStretch(small);
    if (small) {
        form.Pic1.sendToBack();
        for (std::size_t i = 0; i < form.Sysmsg.size(); ++i)
            form.Sysmsg[i].setFontSize(kSmallListFont);
    }
    PlaceDecorationStrips(client);
}

} // namespace quillon
