/*
 * Plays one hand with a real client whose sound output has no sound server to reach, and counts
 * every warning or worse that Qt logs along the way. The count must stay at kMostWarnings or
 * below, so a failure reported once per sound fails the test.
 */
#include "e2e/live_table.h"
#include "qt/audio/qt_audio_out.h"

#include <QtGlobal>

#include <atomic>

namespace quillon::e2e {
namespace {

constexpr int kHandTimeoutMs = 240000;
constexpr int kDealTimeoutMs = 60000;
// A few lines about the missing server are fair; one per sound would be a storm.
constexpr int kMostWarnings = 5;

// Atomic because Qt may call the message handler from any thread that logs.
std::atomic<int> g_warnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_warnings;
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// A machine without any sound output: the real sound device finds none.
class SilentHand : public LiveTable {
protected:
    void SetUp() override {
        LiveTable::SetUp();
        ASSERT_TRUE(noServer.isValid());
        // PULSE_SERVER points at a socket path inside an empty temporary folder, so nothing
        // answers there.
        qputenv("PULSE_SERVER", ("unix:" + noServer.path() + "/none").toUtf8());
        audioDevice = &device;
        g_warnings = 0;
        // The old handler is kept so that TearDown can put it back.
        previous = qInstallMessageHandler(CountWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        LiveTable::TearDown();
    }

    QTemporaryDir noServer;
    QtAudioOut device;
    QtMessageHandler previous = nullptr;
};

TEST_F(SilentHand, ClientPlaysAHandWithoutSoundOrAStormOfErrors) {
    startServer({"--turn-time", "3"});
    Client& c = startClient();
    EXPECT_FALSE(c.sound.VoiceOn);
    ASSERT_TRUE(runUntil([&] { return c.net.TableLive && c.ownSeat() != 0; }))
        << serverLog.toStdString();
    c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    ASSERT_TRUE(runUntil([&] { return c.net.HandInProgress; }, kDealTimeoutMs))
        << serverLog.toStdString();
    ASSERT_TRUE(playUntil([&] { return c.settlement.HandsPlayed == 1; }, kHandTimeoutMs))
        << serverLog.toStdString();
    EXPECT_FALSE(c.terminated());
    // Warnings count from SetUp on, so they include any logged while the server starts and the
    // client connects.
    EXPECT_LE(g_warnings.load(), kMostWarnings);
}

} // namespace
} // namespace quillon::e2e
