/*
 * Wraps the platform audio output, and each call does nothing unless InitAudio opened the device.
 * Results of the main voice go through Check, which turns VoiceOn off on a device failure, while
 * channel playback ignores its result. PlayEffect and StartTableTune start the main voice on a
 * path under the program folder and then set it to full volume.
 */
#include "audio/sound.h"

#include "app/client.h"
#include "platform/audio_out.h"
#include "platform/process.h"

namespace quillon {
namespace {

constexpr int kChannelVolume = -800;

// A failure of the main voice means the device is gone: the voices stop relying on it.
void Check(Client& client, AudioResult result) {
    if (result == AudioResult::DeviceFailed)
        client.sound.VoiceOn = false;
}

} // namespace

void InitAudio(Client& client) {
    client.sound.deviceOpen = client.services.audio.open();
    if (!client.sound.deviceOpen)
        client.sound.VoiceOn = false;
}

void PlayMain(Client& client, const std::string& path, bool loop) {
    if (client.sound.deviceOpen)
        Check(client, client.services.audio.playMain(path, loop));
}

void SetMainVolume(Client& client, int level) {
    if (!client.sound.deviceOpen || level < 0 || level > kFullVolume)
        return;
    // Shifts the level so that full volume is 0: level 3000 gives 0, and level 1200 gives -1800.
    Check(client, client.services.audio.setMainVolume(level - kFullVolume));
}

void StopMain(Client& client) {
    if (client.sound.deviceOpen)
        Check(client, client.services.audio.stopMain());
}

void PlayOnChannel(Client& client, const std::string& path, int channel) {
    if (!client.sound.deviceOpen || channel < 0 || channel >= AudioOut::kChannels)
        return;
    // Channels always play at the fixed kChannelVolume, and a channel outside 0..kChannels-1 is
    // dropped.
    client.services.audio.playChannel(channel, path, kChannelVolume);
}

std::string SoundPath(const Client& client, std::string_view relative) {
    return client.services.process.programFolder() + std::string(relative);
}

void PlayEffect(Client& client, std::string_view relative, bool on) {
    if (!on)
        return;
    PlayMain(client, SoundPath(client, relative), false);
    SetMainVolume(client, kFullVolume);
}

void StartTableTune(Client& client) {
    PlayMain(client, SoundPath(client, sound_file::kTableTune), true);
    SetMainVolume(client, kFullVolume);
}

} // namespace quillon
