/*
 * Tests LobbySocketPath and QtLobbyLink, with a QLocalServer standing in for the lobby at the path
 * the link derives from a title. The path test sets XDG_RUNTIME_DIR by hand. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder so the server and the link agree on the path without
 * touching the real runtime folder. Codes go both ways as four little-endian bytes, and the link
 * must put codes back together when they are split across reads and must reconnect after a drop.
 */
#include "qt/lobby_socket_path.h"
#include "qt/qt_lobby_link.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

namespace quillon {
namespace {

TEST(LobbySocketPath, PercentEncodesTheTitleBytes) {
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(LobbySocketPath("Corvane"), QStringLiteral("/run/user/1000/lobby-Corvane.sock"));
    EXPECT_EQ(LobbySocketPath("Room 3/中"),
              QStringLiteral("/run/user/1000/lobby-Room%203%2F%E4%B8%AD.sock"));
    EXPECT_EQ(LobbySocketPath("a-b_c.d"), QStringLiteral("/run/user/1000/lobby-a-b_c.d.sock"));
    qunsetenv("XDG_RUNTIME_DIR");
    // Without XDG_RUNTIME_DIR the path falls back to a folder named after the effective user id
    // under /tmp.
    EXPECT_EQ(LobbySocketPath("Corvane"),
              QStringLiteral("/tmp/quillon-%1/lobby-Corvane.sock").arg(::geteuid()))
        << "a folder of the user's own, never /tmp itself";
}

class LobbyLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Set before any path is computed; TearDown removes it again for the tests that follow.
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
        link.setCodeHandler([this](std::uint32_t code) { codes.push_back(code); });
    }
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }

    // The lobby's end of the connection the link has just made.
    QLocalSocket* accept() {
        // Waits up to 5 s only when nothing is queued yet; returns null if no connection arrived.
        if (!server.hasPendingConnections())
            server.waitForNewConnection(5000);
        return server.nextPendingConnection();
    }

    QTemporaryDir folder;
    QLocalServer server;
    QtLobbyLink link;
    std::vector<std::uint32_t> codes;
};

TEST_F(LobbyLinkTest, NoLobbyListeningIsNotFound) {
    EXPECT_FALSE(link.find("Corvane"));
}

TEST_F(LobbyLinkTest, CodesTravelAsFourLittleEndianBytesBothWays) {
    ASSERT_TRUE(server.listen(LobbySocketPath("Room 3/中")));
    ASSERT_TRUE(link.find("Room 3/中"));
    QLocalSocket* lobby = accept();
    ASSERT_NE(lobby, nullptr);

    // 61728 is 0xF120, so the little-endian bytes are 20 f1 00 00.
    link.post("Room 3/中", 61728);
    while (lobby->bytesAvailable() < 4 && lobby->waitForReadyRead(5000)) {
    }
    EXPECT_EQ(lobby->readAll(), QByteArray::fromHex("20f10000"));

    // A code split across two reads still arrives once, whole.
    lobby->write(QByteArray::fromHex("1600000003"));
    lobby->flush();
    while (codes.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    lobby->write(QByteArray::fromHex("030000"));
    lobby->flush();
    while (codes.size() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{22, 771}));
}

TEST_F(LobbyLinkTest, ReconnectsAfterTheLobbyDropsTheConnection) {
    ASSERT_TRUE(server.listen(LobbySocketPath("Corvane")));
    ASSERT_TRUE(link.find("Corvane"));
    QLocalSocket* first = accept();
    ASSERT_NE(first, nullptr);
    first->disconnectFromServer();
    // find is called repeatedly until the link's new connection shows up at the server; the loop
    // also stops if find reports no lobby.
    while (link.find("Corvane") && !server.hasPendingConnections())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_NE(accept(), nullptr);
}

} // namespace
} // namespace quillon
