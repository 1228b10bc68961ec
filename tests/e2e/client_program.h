/*
 * Test fixture that runs the built client program as a child process. SetUp opens a local lobby
 * socket and a loopback TCP game server for it to reach. `start()` gives each child the fixture's
 * temporary runtime directory, the offscreen Qt platform and dialogs on stderr. `commandLine()`
 * points the launch line at the fixture server's port. Tests poll through `WaitFor`, whose event
 * pumping lets both servers accept connections.
 */
#pragma once

#include "qt/lobby_socket_path.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>

namespace quillon::e2e {

constexpr int kTimeoutMs = 20000;

inline bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(kTimeoutMs);
    // Pumps events in 50 ms slices for up to 20 s. The last `done()` call reports whether the
    // condition held, not whether time ran out.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// The real client program started as the lobby would start it, with a lobby socket and a
// game server on loopback for it to find.
class ClientProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        ASSERT_TRUE(lobby.listen(LobbySocketPath("Corvane")));
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    }
    void TearDown() override {
        // Both processes are killed even if a test started neither.
        for (QProcess* process : {&client, &second}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void start(QProcess& process, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QUILLON_DIALOGS_STDERR", "1");
        process.setProcessEnvironment(environment);
        process.start(QString(QUILLON_BUILD_DIR) + "/bin/quillon", arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    QString commandLine() const {
        return QString("user1$pw$127.0.0.1$%1$Room 3$0$$0$$$0$$$1$0$").arg(server.serverPort());
    }

    // Codes the client has sent the lobby so far, as little-endian 32-bit numbers.
    std::vector<std::uint32_t> lobbyCodes() {
        // Reads only whole 4-byte groups, leaving a partial code buffered for a later call.
        // `codes` keeps growing across calls, so the result holds every code seen so far.
        while (lobbyConnection && lobbyConnection->bytesAvailable() >= 4) {
            const QByteArray bytes = lobbyConnection->read(4);
            std::uint32_t code = 0;
            for (int i = 3; i >= 0; --i)
                code = code << 8 | static_cast<std::uint8_t>(bytes[i]);
            codes.push_back(code);
        }
        return codes;
    }

    QTemporaryDir runtime;
    QLocalServer lobby;
    QTcpServer server;
    QProcess client;
    QProcess second;
    QLocalSocket* lobbyConnection = nullptr;
    std::vector<std::uint32_t> codes;
};

} // namespace quillon::e2e
