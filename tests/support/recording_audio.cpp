/*
 * Fakes the sound device. Each playing call first returns DeviceFailed when `failing` is set, and
 * then all state stays as it was. Otherwise the outlet is cleared. A path in `missingFiles`
 * returns NoFile and leaves the outlet empty, while a found path fills it and is appended to
 * `started`.
 */
#include "support/recording_audio.h"

namespace quillon::test {

bool RecordingAudio::open() {
    ++opens;
    return deviceAvailable;
}

AudioResult RecordingAudio::playMain(const std::string& path, bool loop) {
    if (failing)
        return AudioResult::DeviceFailed;
    main = {};
    if (missingFiles.contains(path))
        return AudioResult::NoFile;
    main = {path, loop, true, 0};
    started.push_back({kMainOutlet, path, loop});
    return AudioResult::Done;
}

AudioResult RecordingAudio::setMainVolume(int hundredthsOfDecibel) {
    if (failing)
        return AudioResult::DeviceFailed;
    // Only the volume changes; the path and playing flag are kept.
    main.volume = hundredthsOfDecibel;
    return AudioResult::Done;
}

AudioResult RecordingAudio::stopMain() {
    if (failing)
        return AudioResult::DeviceFailed;
    ++stops;
    main.playing = false;
    return AudioResult::Done;
}

AudioResult RecordingAudio::playChannel(int channel, const std::string& path,
                                        int hundredthsOfDecibel) {
    if (failing)
        return AudioResult::DeviceFailed;
    // `at` throws std::out_of_range for a channel outside 0..kChannels-1.
    Voice& voice = channels.at(static_cast<std::size_t>(channel));
    voice = {};
    if (missingFiles.contains(path))
        return AudioResult::NoFile;
    voice = {path, false, true, hundredthsOfDecibel};
    started.push_back({channel, path, false});
    return AudioResult::Done;
}

std::vector<RecordingAudio::Started> RecordingAudio::startedBelowCommon() const {
    std::vector<Started> below;
    for (Started sound : started) {
        // Cutting at the marker plus four drops "/../", so "/a/bin/../common/pk/x.wav" becomes
        // "common/pk/x.wav". Paths without the marker stay whole, and `started` itself is
        // untouched because each entry is a copy.
        const auto at = sound.path.find("/../common/");
        if (at != std::string::npos)
            sound.path = sound.path.substr(at + 4);
        below.push_back(std::move(sound));
    }
    return below;
}

} // namespace quillon::test
