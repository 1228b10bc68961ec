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

namespace quillon {
namespace {

constexpr int kTimeoutMs = 20000;

bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(kTimeoutMs);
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
        process.start(qEnvironmentVariable("QUILLON_BUILD_DIR") + "/bin/quillon", arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    QString commandLine() const {
        return QString("user1$pw$127.0.0.1$%1$Room 3$0$$0$$$0$$$1$0$").arg(server.serverPort());
    }

    // Codes the client has sent the lobby so far, as little-endian 32-bit numbers.
    std::vector<std::uint32_t> lobbyCodes() {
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

TEST_F(ClientProgram, LogsInAndTellsTheLobby) {
    start(client, {commandLine()});
    QTcpSocket* game = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        if (!game && server.hasPendingConnections())
            game = server.nextPendingConnection();
        if (!lobbyConnection && lobby.hasPendingConnections())
            lobbyConnection = lobby.nextPendingConnection();
        return game && game->bytesAvailable() >= 272;
    })) << client.readAllStandardError().toStdString();
    const QByteArray login = game->read(272);
    QByteArray expected(272, '\0');
    expected[3] = 18;
    expected[14] = 1;
    expected.replace(16, 5, "user1");
    expected.replace(32, 2, "pw");
    EXPECT_EQ(login.toHex().toStdString(), expected.toHex().toStdString());

    ASSERT_TRUE(WaitFor([&] { return lobbyCodes().size() >= 3; }));
    EXPECT_EQ(codes[0], 61728U) << "the lobby window is restored at start-up";
    EXPECT_NE(std::find(codes.begin(), codes.end(), 22U), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), 771U), codes.end());

    start(second, {commandLine()});
    ASSERT_TRUE(second.waitForFinished(kTimeoutMs));
    EXPECT_TRUE(second.readAllStandardError().contains("Quillon已经运行！"));
}

TEST_F(ClientProgram, RefusesToStartWithoutTheLobbysLine) {
    start(client, {});
    ASSERT_TRUE(client.waitForFinished(kTimeoutMs));
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    EXPECT_TRUE(errors.contains("警告: 本游戏需从游戏大厅中启动！")) << errors.toStdString();
    EXPECT_FALSE(lobby.hasPendingConnections()) << "the lobby is not touched";
}

} // namespace
} // namespace quillon

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
