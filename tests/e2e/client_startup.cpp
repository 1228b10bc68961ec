/*
 * End-to-end start-up tests for the client program. With a good launch line it logs in to the game
 * server and sends codes to the lobby, and a second copy then exits. An account name too long for
 * the login, or no launch line at all, makes it exit with its reason on stderr.
 */
#include "e2e/client_program.h"

namespace quillon::e2e {
namespace {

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
    // Expected login is 272 bytes: 18 at byte 3, 1 at byte 14, the name from byte 16 and the
    // password from byte 32, all else zero.
    expected[3] = 18;
    expected[14] = 1;
    expected.replace(16, 5, "user1");
    expected.replace(32, 2, "pw");
    EXPECT_EQ(login.toHex().toStdString(), expected.toHex().toStdString());

    // At least three codes must arrive before their order and contents are checked.
    ASSERT_TRUE(WaitFor([&] { return lobbyCodes().size() >= 3; }));
    EXPECT_EQ(codes[0], 61728U) << "the lobby window is restored at start-up";
    EXPECT_NE(std::find(codes.begin(), codes.end(), 22U), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), 771U), codes.end());

    // The first client still runs, so this copy must exit on its own with the already-running
    // message.
    start(second, {commandLine()});
    ASSERT_TRUE(second.waitForFinished(kTimeoutMs));
    EXPECT_TRUE(second.readAllStandardError().contains("Quillon已经运行！"));
}

TEST_F(ClientProgram, RefusesAnAccountTooLongForTheLoginAndSaysWhy) {
    start(client, {QString("九个汉字九个汉字九$pw$127.0.0.1$%1$Room 3$0$$0$$$0$$$1$0$")
                       .arg(server.serverPort())});
    ASSERT_TRUE(client.waitForFinished(kTimeoutMs));
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    EXPECT_TRUE(errors.contains("账号名太长")) << errors.toStdString();
    // The client has already exited here, so any connection it made would be pending by now.
    EXPECT_FALSE(server.hasPendingConnections()) << "no half-cut name goes to the server";
    ASSERT_TRUE(WaitFor([&] {
        if (!lobbyConnection && lobby.hasPendingConnections())
            lobbyConnection = lobby.nextPendingConnection();
        return !lobbyCodes().empty();
    }));
    EXPECT_EQ(codes[0], 61728U) << "the lobby is handed back";
}

TEST_F(ClientProgram, RefusesToStartWithoutTheLobbysLine) {
    start(client, {});
    ASSERT_TRUE(client.waitForFinished(kTimeoutMs));
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    EXPECT_TRUE(errors.contains("警告: 本游戏需从游戏大厅中启动！")) << errors.toStdString();
    // The lobby never gets a connection when no launch line is given.
    EXPECT_FALSE(lobby.hasPendingConnections()) << "the lobby is not touched";
}

} // namespace
} // namespace quillon::e2e
