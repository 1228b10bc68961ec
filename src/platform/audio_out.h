#pragma once

#include <string>

namespace quillon {

// What one call on the sound device came to.
enum class AudioResult {
    Done,
    // The file is missing or unreadable: nothing plays, and the device is still fine.
    NoFile,
    // The device failed; the caller stops relying on it.
    DeviceFailed,
};

// WAV playback on one main voice, where each new sound replaces the last, and four channels
// that play beside it. Volumes are attenuations in hundredths of a decibel (0 = full volume).
class AudioOut {
public:
    static constexpr int kChannels = 4;

    virtual ~AudioOut() = default;
    // Opens the output device; false when there is none.
    virtual bool open() = 0;
    // Stops and drops the main voice's sound, then plays the file once or looping.
    virtual AudioResult playMain(const std::string& path, bool loop) = 0;
    virtual AudioResult setMainVolume(int hundredthsOfDecibel) = 0;
    // Stops the main voice and rewinds it, keeping its sound.
    virtual AudioResult stopMain() = 0;
    // Replaces the sound of channel 0..3 with the file, played once at the given volume.
    virtual AudioResult playChannel(int channel, const std::string& path,
                                    int hundredthsOfDecibel) = 0;
};

} // namespace quillon
