#pragma once

#include "platform/audio_out.h"

#include <array>
#include <memory>

class QSoundEffect;

namespace quillon {

// The sound device on Qt Multimedia: one sound effect object per outlet, on the system's
// default output.
class QtAudioOut : public AudioOut {
public:
    QtAudioOut();
    ~QtAudioOut() override;

    bool open() override;
    AudioResult playMain(const std::string& path, bool loop) override;
    AudioResult setMainVolume(int hundredthsOfDecibel) override;
    AudioResult stopMain() override;
    AudioResult playChannel(int channel, const std::string& path, int hundredthsOfDecibel) override;

private:
    std::unique_ptr<QSoundEffect> m_main;
    std::array<std::unique_ptr<QSoundEffect>, kChannels> m_channels;
};

} // namespace quillon
