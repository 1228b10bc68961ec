#include "table/clock_digits.h"

#include "app/client.h"

#include <string>

namespace quillon {
namespace {} // namespace

void ShowClock(Client& client, int seconds, std::uint32_t colour) {
    MainForm& form = client.scene.mainForm;
    form.Number.setCaption(std::to_string(seconds));
    form.Number.setForeColor(colour);
    // The digits stand on the clock's plate, so they come to the front after it.
    for (Control* control : {&form.Time_Img, &form.Number}) {
        control->setVisible(true);
        control->bringToFront();
    }
}

void TickClock(Client& client, int seconds) {
    Control& digits = client.scene.mainForm.Number;
    digits.setCaption(std::to_string(seconds));
    digits.setForeColor(seconds < kWarningSeconds ? kClockRed : kClockGreen);
}

void HideClock(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.Time_Img.setVisible(false);
    form.Number.setVisible(false);
}

} // namespace quillon
