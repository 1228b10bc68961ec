#include "e2e/client_program.h"
#include "e2e/sound_server.h"
#include "qt/audio/qt_audio_out.h"

#include <gtest/gtest.h>

namespace quillon::e2e {
namespace {

// Loud enough to be one of the generated sounds, far above the silence of an idle output.
constexpr int kHeard = 1000;
constexpr int kQuiet = 50;

std::string Common(const char* below) {
    return std::string(QUILLON_BUILD_DIR) + "/common/" + below;
}

TEST(SoundDevice, TuneClickAndVoiceReachARealOutput) {
    SoundServer server;
    server.start();
    if (testing::Test::HasFatalFailure())
        return;
    // Qt's sound client reads the server's address when it first connects.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    QtAudioOut audio;
    ASSERT_TRUE(audio.open());

    ASSERT_EQ(audio.playMain(Common("music/majiang.wav"), true), AudioResult::Done);
    audio.setMainVolume(0);
    const auto tune = server.listen(2500);
    EXPECT_GT(SoundServer::Peak(tune), kHeard) << tune.size() << " samples of the tune";

    audio.stopMain();
    server.listen(500);
    EXPECT_LT(SoundServer::Peak(server.listen(500)), kQuiet) << "the tune has stopped";

    ASSERT_EQ(audio.playMain(Common("pk/sys020.wav"), false), AudioResult::Done);
    const auto click = server.listen(1000);
    EXPECT_GT(SoundServer::Peak(click), kHeard);
    EXPECT_LT(SoundServer::LoudSeconds(click, kHeard), 0.2) << "a click, not the tune";

    ASSERT_EQ(audio.playChannel(2, Common("norvale/v3010102.wav"), -800), AudioResult::Done);
    EXPECT_GT(SoundServer::Peak(server.listen(1000)), kHeard / 4);

    EXPECT_EQ(audio.playMain(Common("pk/missing.wav"), false), AudioResult::NoFile);
}

// The program as the lobby starts it finds its sounds beside its folder and plays the tune.
class ProgramSound : public ClientProgram {
protected:
    void SetUp() override {
        ClientProgram::SetUp();
        sound.start();
        qputenv("PULSE_SERVER", sound.address().toUtf8());
    }
    SoundServer sound;
};

TEST_F(ProgramSound, TableTuneSoundsFromStartUp) {
    if (HasFatalFailure())
        return;
    start(client, {commandLine()});
    const auto heard = sound.listen(3000);
    EXPECT_GT(SoundServer::Peak(heard), kHeard) << client.readAllStandardError().toStdString();
    EXPECT_GT(SoundServer::LoudSeconds(heard, kHeard), 0.3) << "the tune, not a click";
}

} // namespace
} // namespace quillon::e2e
