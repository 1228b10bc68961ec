#pragma once

#include <string>
#include <string_view>

namespace quillon {

class Client;

// The three switches of the sound settings, all on at start; `VoiceOn` also goes off when the
// device fails.
struct SoundState {
    bool MusicOn = true;
    bool EffectsOn = true;
    bool VoiceOn = true;
    // Set once the device has opened; without it every sound call does nothing.
    bool deviceOpen = false;
};

// Sound files, relative to the program's folder.
namespace sound_file {
inline constexpr std::string_view kTableTune = "/../common/music/majiang.wav";
inline constexpr std::string_view kCardRaised = "/../common/pk/sys020.wav";
inline constexpr std::string_view kCardLowered = "/../common/pk/sys030.wav";
inline constexpr std::string_view kHint = "/../common/pk/sys110.wav";
inline constexpr std::string_view kButton = "/../common/pk/sys080.wav";
inline constexpr std::string_view kDeal = "/../common/voices/sys010.wav";
inline constexpr std::string_view kCardPlayed = "/../common/pk/sys070.wav";
inline constexpr std::string_view kClockWarning = "/../common/music/tishi.wav";
} // namespace sound_file

// Volume levels of `SetMainVolume`: 3000 is full volume, 0 is 30 dB down.
inline constexpr int kFullVolume = 3000;

// Opens the device; without one the voices go off and every later call is silent.
void InitAudio(Client& client);
// `path` is the whole path of the file.
void PlayMain(Client& client, const std::string& path, bool loop);
void SetMainVolume(Client& client, int level);
void StopMain(Client& client);
void PlayOnChannel(Client& client, const std::string& path, int channel);

// The program folder followed by `relative`.
std::string SoundPath(const Client& client, std::string_view relative);
// A sound of the main voice played once at full volume, when `on` allows it.
void PlayEffect(Client& client, std::string_view relative, bool on);
// The table tune, looping at full volume.
void StartTableTune(Client& client);

} // namespace quillon
