#pragma once

#include <array>

namespace quillon {

class Client;
class InputRouter;

// What the sound settings window remembers between its openings.
struct SoundSettingsState {
    // A row toggled an odd number of times since the window last closed.
    std::array<bool, 4> pending{};
    // False while the table shows the first background.
    bool secondBackground = false;
};

enum class SoundSettingsRow { Music = 0, Effects = 1, Voices = 2, Background = 3 };

// The settings button: shows the window above the table's right edge, or hides it.
void ToggleSoundSettings(Client& client);
// A click on a row's toggle: the change takes effect at once.
void SoundSettingsToggle(Client& client, SoundSettingsRow row);
void SoundSettingsConfirm(Client& client);
// Takes back every change since the window last closed.
void SoundSettingsCancel(Client& client);

void RegisterSoundSettingsInput(InputRouter& input);

} // namespace quillon
