#pragma once

#include "platform/audio_out.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace quillon::test {

// A sound device that keeps what each outlet holds and every sound started, in order.
class RecordingAudio : public AudioOut {
public:
    static constexpr int kMainOutlet = -1;

    struct Voice {
        std::string path;
        bool loop = false;
        bool playing = false;
        int volume = 0;
    };
    struct Started {
        // `kMainOutlet` or the channel.
        int outlet;
        std::string path;
        bool loop;
        bool operator==(const Started&) const = default;
    };

    bool open() override;
    AudioResult playMain(const std::string& path, bool loop) override;
    AudioResult setMainVolume(int hundredthsOfDecibel) override;
    AudioResult stopMain() override;
    AudioResult playChannel(int channel, const std::string& path, int hundredthsOfDecibel) override;

    // Paths relative to the program folder's parent: "common/pk/sys020.wav".
    std::vector<Started> startedBelowCommon() const;

    bool deviceAvailable = true;
    // Every call after open fails as a broken device does.
    bool failing = false;
    std::set<std::string> missingFiles;

    int opens = 0;
    int stops = 0;
    Voice main;
    std::array<Voice, kChannels> channels;
    std::vector<Started> started;
};

} // namespace quillon::test
