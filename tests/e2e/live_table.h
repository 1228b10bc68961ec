#pragma once

#include "actions/operation_buttons.h"
#include "app/client.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_socket.h"
#include "support/fakes.h"
#include "support/recording_audio.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace quillon::e2e {

// The real game server on loopback and a client core on real sockets and real time, with
// the lobby, dialogs and process seams recorded. Nobody touches the client unless a test does.
class LiveTable : public testing::Test {
protected:
    static constexpr int kSliceMs = 10;

    // Extra server options (e.g. {"--turn-time", "3"}); the bots act at once unless `fast` is
    // off, when the options may give their delay.
    void startServer(QStringList options = {}, bool fast = true) {
        ASSERT_TRUE(folder.isValid());
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start(QString(QUILLON_BUILD_DIR) + "/bin/quillon-server",
                     QStringList{"--port", "0", "--seed", "7", "--accounts",
                                 folder.filePath("accounts.txt")} +
                         (fast ? QStringList{"--fast", "--bot-delay", "0"} : QStringList{}) +
                         options);
        ASSERT_TRUE(server.waitForStarted());
        static const QRegularExpression listening("listening on [0-9.]+:([0-9]+)");
        ASSERT_TRUE(runUntil(
            [&] {
                serverLog += QString::fromUtf8(server.readAllStandardError());
                const auto match = listening.match(serverLog);
                if (match.hasMatch())
                    port = match.captured(1).toUShort();
                return port != 0;
            },
            10000))
            << serverLog.toStdString();
    }

    // A client connecting to the server, or to another port in front of it.
    Client& startClient(const std::string& account = "tester", quint16 connectTo = 0) {
        return startClientWithLine(account + "$secret$127.0.0.1$" +
                                   std::to_string(connectTo != 0 ? connectTo : port) +
                                   "$Room 1$0$$0$$$0$$$0$0$");
    }
    // A client started with the whole fifteen-field launch line.
    Client& startClientWithLine(const std::string& line) {
        process.line = line;
        client = std::make_unique<Client>(Services{loop, socket, lobby, dialogs, process, plugins,
                                                   screen, shell, *audioDevice, *cornerPanel,
                                                   *seatChangePanel});
        client->MainFormLoad();
        return *client;
    }

    // Runs the real event loop until the condition holds or the time runs out. The loop waits
    // for events as the program's does: its going to sleep is where a dozing pump looks again.
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
        QDeadlineTimer deadline(timeoutMs);
        while (!done() && !deadline.hasExpired()) {
            QEventLoop slice;
            QTimer::singleShot(kSliceMs, &slice, &QEventLoop::quit);
            slice.exec();
            serverLog += QString::fromUtf8(server.readAllStandardError());
        }
        return done();
    }

    // As `runUntil`, with the player playing the hinted card as soon as it is their turn.
    bool playUntil(const std::function<bool()>& done, int timeoutMs = 120000) {
        return runUntil(
            [&] {
                if (client && client->rules.MyTurn && !client->terminated()) {
                    OperationClick(*client, kHintButton);
                    OperationClick(*client, kPlayButton);
                }
                return done();
            },
            timeoutMs);
    }

    void TearDown() override {
        client.reset();
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    }

    QTemporaryDir folder;
    QProcess server;
    QString serverLog;
    quint16 port = 0;

    QtEventLoop loop;
    QtSocket socket;
    test::FakeLobbyLink lobby;
    test::RecordingDialogs dialogs;
    test::FakeProcess process;
    test::FakePluginHost plugins;
    test::FakeScreen screen;
    test::RecordingShell shell;
    test::RecordingAudio audio;
    // A test may give the client a real sound device instead.
    AudioOut* audioDevice = &audio;
    test::FakeWebPanel webBrowser1;
    test::FakeWebPanel webBrowser2;
    // The panels the client is given; a test may hand it real ones before it starts.
    WebPanel* cornerPanel = &webBrowser1;
    WebPanel* seatChangePanel = &webBrowser2;
    std::unique_ptr<Client> client;
};

} // namespace quillon::e2e
