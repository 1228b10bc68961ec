/*
 * Checks when the sound client judges that a sound server may listen. With no server variables and
 * an empty runtime folder it does not, and the sound module then fails to open and reports a
 * device failure when asked to play. A plain file at the socket path still does not count, a
 * listening local socket does, and a named server in the environment always does.
 */
#include "qt/sound_module.h"

#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quillon {
namespace {

// Without a sound server the client keeps Qt Multimedia unloaded, and the device counts as
// missing, as it would after a failed connect.
TEST(SoundModule, LoadsOnlyWhereASoundServerMayListen) {
    struct stat status {};
    // A system-wide socket would make the check true whatever the per-user folder holds, so the
    // test skips rather than fails.
    if (::stat("/run/pulse/native", &status) == 0)
        GTEST_SKIP() << "a system-wide sound server listens on this machine";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_RUNTIME_PATH");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EXPECT_FALSE(SoundServerMayListen());
    SoundModule module;
    EXPECT_FALSE(module.open());
    EXPECT_EQ(module.playMain("any.wav", false), AudioResult::DeviceFailed);

    ASSERT_TRUE(QDir(runtime.path()).mkdir("pulse"));
    QFile notASocket(runtime.path() + "/pulse/native");
    ASSERT_TRUE(notASocket.open(QIODevice::WriteOnly));
    EXPECT_FALSE(SoundServerMayListen()) << "only a socket is a server";
    notASocket.remove();
    QLocalServer server;
    ASSERT_TRUE(server.listen(runtime.path() + "/pulse/native"));
    EXPECT_TRUE(SoundServerMayListen());
    server.close();

    qputenv("PULSE_SERVER", "tcp:sound.example:4713");
    EXPECT_TRUE(SoundServerMayListen()) << "a named server is always tried";
    qunsetenv("PULSE_SERVER");
    qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace quillon
