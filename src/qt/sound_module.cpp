/*
 * Loads the sound library module only when some sound server may be listening, and passes playback
 * calls on to the device that the module creates. Until a device exists, each playback call
 * returns DeviceFailed.
 */
#include "qt/sound_module.h"

#include "qt/program_module.h"

#include <QFile>

#include <sys/stat.h>

namespace quillon {
namespace {

bool IsSocket(const QString& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a socket counts; the path is first converted to
    // the file system's encoding.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

} // namespace

bool SoundServerMayListen() {
    // Any value in PULSE_SERVER counts as a server, without further checks.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString ownRuntime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    const QString userRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!ownRuntime.isEmpty() && IsSocket(ownRuntime + "/native")) ||
           (!userRuntime.isEmpty() && IsSocket(userRuntime + "/pulse/native")) ||
           IsSocket(QStringLiteral("/run/pulse/native"));
}

SoundModule::SoundModule() = default;
SoundModule::~SoundModule() = default;

bool SoundModule::open() {
    if (!m_device) {
        // Without a server nothing is loaded and false is returned; a later open looks for one
        // again.
        if (!SoundServerMayListen())
            return false;
        using Create = AudioOut* (*)();
        const auto create =
            reinterpret_cast<Create>(ModuleEntry("libquillon_sound.so", "QuillonCreateAudioOut"));
        if (!create)
            return false;
        m_device.reset(create());
    }
    // A device that failed to open stays loaded, so the next open only retries the device and does
    // not load the module again.
    return m_device->open();
}

AudioResult SoundModule::playMain(const std::string& path, bool loop) {
    return m_device ? m_device->playMain(path, loop) : AudioResult::DeviceFailed;
}

AudioResult SoundModule::setMainVolume(int hundredthsOfDecibel) {
    return m_device ? m_device->setMainVolume(hundredthsOfDecibel) : AudioResult::DeviceFailed;
}

AudioResult SoundModule::stopMain() {
    return m_device ? m_device->stopMain() : AudioResult::DeviceFailed;
}

AudioResult SoundModule::playChannel(int channel, const std::string& path,
                                     int hundredthsOfDecibel) {
    return m_device ? m_device->playChannel(channel, path, hundredthsOfDecibel)
                    : AudioResult::DeviceFailed;
}

} // namespace quillon
