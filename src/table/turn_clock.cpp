#include "table/turn_clock.h"

#include "app/client.h"
#include "table/layout_scale.h"

#include <cmath>

namespace quillon {
namespace {

constexpr int kLocalClockLeft = 875;
constexpr int kLocalClockTop = 550;
constexpr double kSideClockMargin = 0.2;
constexpr double kRightClockOffset = 1.2;
constexpr int kSideClockTop = 400;
constexpr int kTopClockLeft = 620;
constexpr int kTopClockTop = 180;
// At the small scale the top clock has its own place in table pixels, so it clears the panels.
constexpr int kSmallTopClockLeft = 450;
constexpr int kSmallTopClockTop = 75;
constexpr int kDigitsLeft = 48;
constexpr int kDigitsTop = 5;
constexpr int kSmallDigitsTop = 8;

} // namespace

void PlaceClock(Client& client, Position position) {
    MainForm& form = client.scene.mainForm;
    Control& clock = form.Time_Img;
    const bool small = client.table.LayoutScaleX < 1.0F;
    const double width = clock.width();
    switch (position) {
    case 0:
        clock.move(ScaleX(client, kLocalClockLeft), ScaleY(client, kLocalClockTop));
        break;
    case 1:
        clock.move(static_cast<int>(std::nearbyint(kSideClockMargin * width)),
                   ScaleY(client, kSideClockTop));
        break;
    case 2:
        if (small)
            clock.move(kSmallTopClockLeft, kSmallTopClockTop);
        else
            clock.move(ScaleX(client, kTopClockLeft), ScaleY(client, kTopClockTop));
        break;
    case 3:
        clock.move(static_cast<int>(
                       std::nearbyint(ScaleX(client, kDesignWidth) - kRightClockOffset * width)),
                   ScaleY(client, kSideClockTop));
        break;
    default:
        return;
    }
    clock.bringToFront();
    // The digits follow the clock to the front: the picture would hide them.
    form.Number.bringToFront();
    form.Number.move(clock.left() + ScaleX(client, kDigitsLeft),
                     clock.top() + (small ? kSmallDigitsTop : kDigitsTop));
}

} // namespace quillon
