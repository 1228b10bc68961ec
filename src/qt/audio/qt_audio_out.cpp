/*
 * Plays sounds through Qt's QSoundEffect on the system's default output. open() must succeed
 * first: it makes the main outlet and one outlet per channel, and until then every call returns
 * DeviceFailed. playMain plays once or loops at full volume, and playChannel plays once at a
 * volume given in hundredths of a decibel. Replace stops the outlet and loads the file again each
 * time, so starting a sound cuts off whatever that outlet was playing.
 */
#include "qt/audio/qt_audio_out.h"

#include <QAudio>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quillon {
namespace {

constexpr double kHundredthsPerDecibel = 100.0;

// For example, -600 becomes -6 dB, which Qt turns into about 0.5 on the linear scale.
float LinearVolume(int hundredthsOfDecibel) {
    return QAudio::convertVolume(hundredthsOfDecibel / kHundredthsPerDecibel,
                                 QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale);
}

// Drops what the outlet held, then starts the file on it; a file that cannot be read leaves
// the outlet empty.
AudioResult Replace(QSoundEffect& outlet, const std::string& path, int loops, float volume) {
    outlet.stop();
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    // A missing, unreadable or non-file path clears the outlet's source, so nothing from an
    // earlier sound can play.
    if (!info.isFile() || !info.isReadable()) {
        outlet.setSource(QUrl());
        return AudioResult::NoFile;
    }
    outlet.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    outlet.setLoopCount(loops);
    outlet.setVolume(volume);
    // A sound still loading starts as soon as it is ready.
    outlet.play();
    return AudioResult::Done;
}

} // namespace

QtAudioOut::QtAudioOut() = default;
QtAudioOut::~QtAudioOut() = default;

bool QtAudioOut::open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // A second successful open replaces every outlet; the unique pointers drop the old ones.
    m_main = std::make_unique<QSoundEffect>(device);
    for (auto& channel : m_channels)
        channel = std::make_unique<QSoundEffect>(device);
    return true;
}

AudioResult QtAudioOut::playMain(const std::string& path, bool loop) {
    if (!m_main)
        return AudioResult::DeviceFailed;
    return Replace(*m_main, path, loop ? QSoundEffect::Infinite : 1, 1.0F);
}

AudioResult QtAudioOut::setMainVolume(int hundredthsOfDecibel) {
    if (!m_main)
        return AudioResult::DeviceFailed;
    m_main->setVolume(LinearVolume(hundredthsOfDecibel));
    return AudioResult::Done;
}

AudioResult QtAudioOut::stopMain() {
    if (!m_main)
        return AudioResult::DeviceFailed;
    m_main->stop();
    return AudioResult::Done;
}

AudioResult QtAudioOut::playChannel(int channel, const std::string& path, int hundredthsOfDecibel) {
    // Only the main outlet is checked, because open creates the channel outlets together with it.
    if (!m_main || channel < 0 || channel >= kChannels)
        return AudioResult::DeviceFailed;
    return Replace(*m_channels[static_cast<std::size_t>(channel)], path, 1,
                   LinearVolume(hundredthsOfDecibel));
}

} // namespace quillon
