/*
 * Shows on the table what the prop plug-in asks for: prop messages go to the chat history and
 * ticker, banners go into the `LbProp` label, and the chest pictures are added to and removed from
 * the supplied pictures and the `ImgProp` images. The one `TimerProp` serves two uses, chosen by
 * the sequence's `timerUse`: `TimerPropTick` hands each tick to `BannerTick` or `OpeningTick`. A
 * banner is refused while `awaitingPanel` is set, so it cannot take the label and timer from the
 * chests; `ResetPropDisplay` clears that flag and hides everything when a new hand begins.
 */
#include "props/prop_display.h"

#include "app/client.h"
#include "chat/chat_window.h"
#include "props/chest_sequence.h"

namespace quillon {
namespace {

// Entries of a banner command's arrays.
constexpr std::size_t kBannerGeometry = 4;
// Indices into a banner command's `second` array, in the order the plug-in interface gives them.
constexpr std::size_t kBannerInterval = 0;
constexpr std::size_t kBannerTicks = 1;
constexpr std::size_t kBannerFontSize = 2;
constexpr std::size_t kBannerColour = 3;
constexpr std::size_t kBannerAlignment = 4;
constexpr std::int32_t kCentreAlignment = 2;
constexpr std::uint32_t kColourMask = 0xFFFFFF;

// A missing entry reads as 0, which the callers treat as not given: no font change and no timer.
std::int32_t Entry(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

void BannerTick(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    // Counts up to the limit `ShowPropBanner` set; with interval 50 and 40 ticks the banner hides
    // on the fortieth tick, about 2000 ms after it appeared.
    if (++sequence.timerTicks < sequence.timerTickLimit)
        return;
    client.TimerProp->setEnabled(false);
    sequence.timerUse = PropTimerUse::Idle;
    client.scene.mainForm.LbProp.setVisible(false);
}

} // namespace

void ShowPropMessage(Client& client, const std::string& text) {
    AddTalkLine(client, text);
    PutInTicker(client, text);
}

void ShowPropBanner(Client& client, const std::string& text, const std::vector<std::int32_t>& first,
                    const std::vector<std::int32_t>& second) {
    // The four geometry entries are required; an empty text or a short `first` shows nothing.
    if (text.empty() || first.size() < kBannerGeometry)
        return;
    ChestSequenceState& sequence = client.props.sequence;
    // The label and the timer belong to the chests until their results reach the panel.
    if (sequence.awaitingPanel)
        return;
    Control& label = client.scene.mainForm.LbProp;
    // `first` holds width, height, left, top, so it is passed as left, top, width, height.
    label.setGeometry(first[2], first[3], first[0], first[1]);
    if (Entry(second, kBannerFontSize) > 0)
        label.setFontSize(Entry(second, kBannerFontSize));
    if (second.size() > kBannerColour)
        label.setForeColor(static_cast<std::uint32_t>(second[kBannerColour]) & kColourMask);
    if (second.size() > kBannerAlignment)
        label.setCentred(second[kBannerAlignment] == kCentreAlignment);
    label.setCaption(text);
    label.setVisible(true);
    label.bringToFront();
    const std::int32_t interval = Entry(second, kBannerInterval);
    const std::int32_t ticks = Entry(second, kBannerTicks);
    // A banner without a positive interval and tick count stays up until something else hides it,
    // such as `ResetPropDisplay` at the next hand.
    if (interval < 1 || ticks < 1)
        return;
    // `timerUse` is set before the timer starts so that its first tick goes to `BannerTick`; a
    // newer banner restarts the count at 0.
    sequence.timerUse = PropTimerUse::Banner;
    sequence.timerTicks = 0;
    sequence.timerTickLimit = ticks;
    client.TimerProp->setInterval(interval);
    client.TimerProp->setEnabled(true);
}

void LoadChestPictures(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    SuppliedPictures& supplied = client.scene.supplied;
    // Each picture is added once and its handle is kept, so every chest place shares the closed
    // picture and `UnloadChestPictures` can remove both.
    sequence.closedPicture = supplied.add(client.props.chests.closedPicture);
    sequence.openPicture = supplied.add(client.props.chests.openPicture);
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < MainForm::kChestPlaces; ++i) {
        form.ImgProp[i].setVisible(false);
        form.ImgProp[i].setStretch(true);
        form.ImgProp[i].setPicture(sequence.closedPicture);
    }
}

void UnloadChestPictures(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < MainForm::kChestPlaces; ++i) {
        form.ImgProp[i].setVisible(false);
        form.ImgProp[i].setPicture(Control::kNoPicture);
    }
    // The images drop the pictures before the pictures are removed; -1 then marks the handles as
    // unset.
    client.scene.supplied.remove(sequence.closedPicture);
    client.scene.supplied.remove(sequence.openPicture);
    sequence.closedPicture = -1;
    sequence.openPicture = -1;
}

void ResetPropDisplay(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    // A new hand has begun: a result still held for the chests is too late for the panel.
    sequence.awaitingPanel = false;
    client.TimerProp->setEnabled(false);
    sequence.timerUse = PropTimerUse::Idle;
    // Both clocks stop: `TimerProp` and the sequence's own clock.
    sequence.clock.disable();
    MainForm& form = client.scene.mainForm;
    form.LbProp.setVisible(false);
    for (std::size_t i = 0; i < MainForm::kChestPlaces; ++i)
        form.ImgProp[i].setVisible(false);
}

void TimerPropTick(Client& client) {
    switch (client.props.sequence.timerUse) {
    case PropTimerUse::Banner:
        BannerTick(client);
        break;
    case PropTimerUse::Opening:
        OpeningTick(client);
        break;
    // A tick that arrives with no use assigned switches the timer off.
    case PropTimerUse::Idle:
        client.TimerProp->setEnabled(false);
        break;
    }
}

} // namespace quillon
