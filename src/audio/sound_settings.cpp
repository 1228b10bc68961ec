/*
 * Runs the sound settings window. ToggleSoundSettings lays the window out on its first load and
 * places it at the table's lower right. Its row toggles and its confirm and cancel buttons arrive
 * through the pointer handlers registered here. A toggle applies its change at once through
 * ApplyRow and flips the row's pending flag, so a pending flag marks a row changed an odd number
 * of times. Cancel runs ApplyRow again on those rows to flip them back, and both confirm and
 * cancel clear the flags.
 */
#include "audio/sound_settings.h"

#include "app/client.h"
#include "audio/sound.h"
#include "props/prop_component.h"
#include "table/picture_catalog.h"

namespace quillon {
namespace {

// Entries of the dialog picture table.
constexpr int kConfirmPicture = 0;
constexpr int kCancelPicture = 2;
constexpr int kOnPicture = 4;
constexpr int kOffPicture = 5;
constexpr int kFirstBackgroundPicture = 6;
constexpr int kSecondBackgroundPicture = 7;

constexpr int kConfirmLeft = 28;
constexpr int kConfirmTop = 264;
constexpr double kCancelOffset = 1.4;
constexpr int kToggleDrop = 3;
constexpr int kToggleGap = 20;
// The window's bottom stays this far above the table's bottom, at full scale.
constexpr float kRaisedAboveTable = 100.0F;
constexpr std::int16_t kSoundState = 1;
constexpr const char* kFirstBackgroundText = "00";

constexpr std::size_t Index(SoundSettingsRow row) {
    return static_cast<std::size_t>(row);
}

void ShowDialogPicture(Client& client, Control& control, int entry) {
    control.setPicture(client.table.pictures.dialogButtons[static_cast<std::size_t>(entry)]);
}

void ShowSwitch(Client& client, SoundSettingsRow row, bool on) {
    ShowDialogPicture(client, client.scene.VosSet.Command2[Index(row)],
                      on ? kOnPicture : kOffPicture);
}

void ShowBackgroundChoice(Client& client, bool second) {
    ShowDialogPicture(client, client.scene.VosSet.Command2[Index(SoundSettingsRow::Background)],
                      second ? kSecondBackgroundPicture : kFirstBackgroundPicture);
}

void LoadSoundSettings(Client& client) {
    VosSetForm& form = client.scene.VosSet;
    Control& confirm = form.Command1[0];
    Control& cancel = form.Command1[1];
    ShowDialogPicture(client, confirm, kConfirmPicture);
    ShowDialogPicture(client, cancel, kCancelPicture);
    confirm.move(kConfirmLeft, kConfirmTop);
    // Cancel sits to the right of confirm by 1.4 times confirm's width, at the same top: a confirm
    // 60 pixels wide at left 28 puts cancel at 28 + 84 = 112.
    cancel.move(confirm.left() + static_cast<int>(kCancelOffset * confirm.width()), confirm.top());
    for (std::size_t row = 0; row < VosSetForm::kRows; ++row) {
        const Control& caption = form.Image1[row];
        Control& toggle = form.Command2[row];
        // Each toggle sits 20 pixels to the right of its caption image and 3 pixels lower.
        toggle.move(caption.left() + caption.width() + kToggleGap, caption.top() + kToggleDrop);
        toggle.setVisible(true);
    }
    // A freshly loaded window has nothing to cancel.
    client.soundSettings.pending = {};
    // The switches show what they are: a device that failed has already turned the voices off.
    const SoundState& sound = client.sound;
    ShowSwitch(client, SoundSettingsRow::Music, sound.MusicOn);
    ShowSwitch(client, SoundSettingsRow::Effects, sound.EffectsOn);
    ShowSwitch(client, SoundSettingsRow::Voices, sound.VoiceOn);
    // The background row shows the second choice whenever the local user's UserText1 differs from
    // the first background's text.
    ShowBackgroundChoice(client, client.users[kLocalPosition].UserText1 != kFirstBackgroundText);
}

void SwitchBackground(Client& client) {
    // Outside full layout scale the click changes nothing, not even the row's picture.
    if (client.table.LayoutScaleX != 1.0F)
        return;
    bool& second = client.soundSettings.secondBackground;
    second = !second;
    Control& table = client.scene.mainForm.Pic1;
    table.setPicture(second ? kTableBackground2 : kTableBackground1);
    table.setStretch(true);
    ShowBackgroundChoice(client, second);
}

void ApplyRow(Client& client, SoundSettingsRow row) {
    SoundState& sound = client.sound;
    switch (row) {
    case SoundSettingsRow::Music:
        sound.MusicOn = !sound.MusicOn;
        // Turning music on restarts the looping table tune at full volume, and turning it off
        // stops the main voice.
        if (sound.MusicOn)
            StartTableTune(client);
        else
            StopMain(client);
        ShowSwitch(client, row, sound.MusicOn);
        break;
    case SoundSettingsRow::Effects:
        sound.EffectsOn = !sound.EffectsOn;
        ShowSwitch(client, row, sound.EffectsOn);
        // The new effects setting is also passed to the props component with kSoundState, but only
        // while that component is loaded.
        if (client.props.loaded())
            client.props.component->rec_state(kSoundState, sound.EffectsOn, 0);
        break;
    case SoundSettingsRow::Voices:
        sound.VoiceOn = !sound.VoiceOn;
        ShowSwitch(client, row, sound.VoiceOn);
        break;
    case SoundSettingsRow::Background:
        SwitchBackground(client);
        break;
    }
}

void ToggleInput(Client& client, int index, const PointerEvent& event) {
    // Indices outside the rows are ignored, so the cast below always names a row.
    if (event.action == PointerAction::Click && index >= 0 &&
        index < static_cast<int>(VosSetForm::kRows))
        SoundSettingsToggle(client, static_cast<SoundSettingsRow>(index));
}

void ButtonInput(Client& client, int index, const PointerEvent& event) {
    if (event.action != PointerAction::Click)
        return;
    if (index == 0)
        SoundSettingsConfirm(client);
    else if (index == 1)
        SoundSettingsCancel(client);
}

} // namespace

void ToggleSoundSettings(Client& client) {
    VosSetForm& form = client.scene.VosSet;
    if (form.visible()) {
        form.setVisible(false);
        return;
    }
    if (!form.loaded())
        LoadSoundSettings(client);
    const MainForm& main = client.scene.mainForm;
    const Control& table = main.Pic1;
    // The lift scales with the layout: at scale 0.78125 it is 78 pixels, because the cast drops
    // the fraction.
    const int raise = static_cast<int>(kRaisedAboveTable * client.table.LayoutScaleX);
    // Lines up the window's right edge with the table's right edge in screen terms, through the
    // main window's corner.
    form.setGeometry(main.left() + table.left() + table.width() - form.width(),
                     main.top() + table.top() + table.height() - form.height() - raise,
                     form.width(), form.height());
    form.setVisible(true);
}

void SoundSettingsToggle(Client& client, SoundSettingsRow row) {
    bool& pending = client.soundSettings.pending[Index(row)];
    // Flipping the flag before applying the change keeps it true exactly while the row has an
    // unconfirmed change, and a second click clears it.
    pending = !pending;
    ApplyRow(client, row);
}

void SoundSettingsConfirm(Client& client) {
    client.scene.VosSet.setVisible(false);
    client.soundSettings.pending = {};
}

void SoundSettingsCancel(Client& client) {
    client.scene.VosSet.setVisible(false);
    // Only rows with a pending change are applied again, in row order.
    for (std::size_t row = 0; row < VosSetForm::kRows; ++row)
        if (client.soundSettings.pending[row])
            ApplyRow(client, static_cast<SoundSettingsRow>(row));
    client.soundSettings.pending = {};
}

void RegisterSoundSettingsInput(InputRouter& input) {
    input.onPointer("VosSet", "Command2", ToggleInput);
    input.onPointer("VosSet", "Command1", ButtonInput);
}

} // namespace quillon
