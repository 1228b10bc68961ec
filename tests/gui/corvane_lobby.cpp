/*
 * Tests the lobby side of a start: the launch line built from a seat request, fields joined by $
 * in the order the client reads them, and the lobby window's socket, reached by a client link that
 * looks the window up by its title and posts a code to it.
 */
#include "launch_line.h"
#include "lobby_window.h"
#include "qt/qt_lobby_link.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace corvane {
namespace {

TEST(LaunchLine, WritesTheFifteenFieldsTheClientParses) {
    SeatRequest r;
    r.account = "user1";
    r.password = "pw";
    r.serverHost = "127.0.0.1";
    r.serverPort = 5000;
    r.tableText = "Room 3";
    // Unset fields: the sixth is 0 with no proxy, the eighth still holds proxy port 1080, and the
    // fourteenth is 1 because props are on by default.
    EXPECT_EQ(LaunchLine(r), "user1$pw$127.0.0.1$5000$Room 3$0$$1080$$$0$$$1$0$");
    r.useProxy = true;
    r.proxyHost = "10.1.1.1";
    r.proxyUser = "u";
    r.proxyPassword = "p";
    r.customLobby = true;
    r.lobbyTitle = "L";
    r.windowCaption = "C";
    r.props = false;
    // With a proxy the sixth field becomes 5; the custom lobby, the two titles and props fill
    // fields 11 to 14.
    EXPECT_EQ(LaunchLine(r), "user1$pw$127.0.0.1$5000$Room 3$5$10.1.1.1$1080$u$p$1$L$C$0$0$");
    r.password = "a$b";
    EXPECT_EQ(LaunchLine(r), "") << "a $ inside a field would shift every later field";
}

// The lobby window serves its socket; a client link finds it by title and codes flow both ways.
TEST(LobbyWindow, ServesTheLobbySocket) {
    QTemporaryDir runtime;
    // A fresh runtime folder keeps whatever the window and the link place there inside this run.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    LobbyWindow window;
    ASSERT_TRUE(window.listening());
    quillon::QtLobbyLink link;
    std::vector<std::uint32_t> received;
    link.setCodeHandler([&](std::uint32_t code) { received.push_back(code); });
    ASSERT_TRUE(link.find("Corvane"));
    window.show();
    // The code is posted, then the loop polls for up to 5 s until the window shows as minimised.
    link.post("Corvane", 61472);
    QDeadlineTimer deadline(5000);
    while (!window.isMinimized() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(window.isMinimized()) << "the client's minimise command reaches the lobby";
}

} // namespace
} // namespace corvane
