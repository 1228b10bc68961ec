#pragma once

#include "platform/audio_out.h"

#include <memory>

namespace quillon {

// The sound device, kept in a module of its own: Qt Multimedia and the sound server's client
// library cost about 3 MiB and a dozen libraries at start-up, so they are loaded on the first
// open, and only when a sound server may be listening — without one they could never play.
class SoundModule : public AudioOut {
public:
    SoundModule();
    ~SoundModule() override;

    bool open() override;
    AudioResult playMain(const std::string& path, bool loop) override;
    AudioResult setMainVolume(int hundredthsOfDecibel) override;
    AudioResult stopMain() override;
    AudioResult playChannel(int channel, const std::string& path, int hundredthsOfDecibel) override;

private:
    std::unique_ptr<AudioOut> m_device;
};

// True when the environment names a sound server or one's socket lies where clients look.
bool SoundServerMayListen();

} // namespace quillon
