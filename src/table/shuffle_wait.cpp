/*
 * Shows, animates and stops the waiting display built from the clock, the shuffle plate, its label
 * and WebBrowser2. ShowShuffleWait lays these out from the clock's place and sets ShuffleShown.
 * With `animate` it also shows the plate and label, starts at caption 0 and enables TimerShuffle,
 * whose ticks come to TimerShuffleTick. StopShuffleWait disables the timer, hides the plate and
 * label and clears both flags.
 */
#include "table/shuffle_wait.h"

#include "app/client.h"
#include "table/layout_scale.h"
#include "table/picture_catalog.h"
#include "table/picture_loader.h"

namespace quillon {
namespace {

constexpr int kClockLeft = 105;
constexpr int kClockLeftShift = 50;
constexpr int kClockTop = 365;
constexpr int kDigitsLeft = 45;
constexpr int kDigitsTop = 5;
constexpr int kPictureGap = 6;
constexpr int kPictureDrop = 2;
constexpr int kLabelDrop = 6;
constexpr int kPlateWidth = 170;
constexpr int kPlateHeight = 26;

} // namespace

void StopShuffleWait(Client& client) {
    client.TimerShuffle->setEnabled(false);
    MainForm& form = client.scene.mainForm;
    form.LblShuffle.setVisible(false);
    form.ImgShuffle.setVisible(false);
    client.shuffle.ShuffleShown = false;
    client.shuffle.ShuffleAnimating = false;
}

void ShowShuffleWait(Client& client, bool animate) {
    MainForm& form = client.scene.mainForm;
    const float sy = client.table.LayoutScaleY;
    // The clock's left is pulled back by kClockLeftShift pixels times the vertical scale, not the
    // horizontal one.
    form.Time_Img.move(ScaleX(client, kClockLeft) - static_cast<int>(kClockLeftShift * sy),
                       ScaleY(client, kClockTop));
    form.Number.move(form.Time_Img.left() + ScaleX(client, kDigitsLeft),
                     form.Time_Img.top() + ScaleY(client, kDigitsTop));
    LoadPictureResource(kShufflePlate, kGifResource, form.ImgShuffle);
    form.ImgShuffle.setSize(ScaleX(client, kPlateWidth), ScaleY(client, kPlateHeight));
    form.ImgShuffle.setStretch(true);
    form.ImgShuffle.move(form.Time_Img.left() + form.Time_Img.width() +
                             static_cast<int>(kPictureGap * sy),
                         form.Number.top() + static_cast<int>(kPictureDrop * sy));
    // The label is written on the plate, over the rest of its height.
    const int labelDrop = static_cast<int>(kLabelDrop * sy);
    form.LblShuffle.setGeometry(form.ImgShuffle.left(), form.ImgShuffle.top() + labelDrop,
                                form.ImgShuffle.width(), form.ImgShuffle.height() - labelDrop);
    // The web panel sits directly under the plate, as wide as the plate and twice its height.
    form.WebBrowser2.setGeometry(form.ImgShuffle.left(),
                                 form.ImgShuffle.top() + form.ImgShuffle.height(),
                                 form.ImgShuffle.width(), 2 * form.ImgShuffle.height());
    client.shuffle.ShuffleShown = true;
    // Without `animate` the display is placed and marked shown, but the plate and label are not
    // made visible here.
    if (!animate)
        return;
    for (Control* control : {&form.ImgShuffle, &form.LblShuffle}) {
        control->setVisible(true);
        control->bringToFront();
    }
    client.shuffle.textIndex = 0;
    form.LblShuffle.setCaption(client.shuffle.captions[0]);
    client.shuffle.ShuffleAnimating = true;
    client.TimerShuffle->setEnabled(true);
}

void TimerShuffleTick(Client& client) {
    ShuffleWait& shuffle = client.shuffle;
    // Cycles through the captions: with four of them, index 3 becomes (3 + 1) % 4 = 0.
    shuffle.textIndex = (shuffle.textIndex + 1) % static_cast<int>(shuffle.captions.size());
    client.scene.mainForm.LblShuffle.setCaption(
        shuffle.captions[static_cast<std::size_t>(shuffle.textIndex)]);
}

} // namespace quillon
