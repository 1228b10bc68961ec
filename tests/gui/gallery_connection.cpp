#include "gallery.h"
#include "lobby/lobby.h"
#include "net/connect_attempts.h"

namespace quillon::test {
namespace {

// What the table shows while the game server cannot be reached or does not answer the login:
// the status line says so, and the client keeps trying.
class ConnectionGallery : public Gallery {
protected:
    // The lobby ends the stay and starts the next one against the server as it is now.
    void nextStay(bool serverListens) {
        t.lobby.send(kLobbyIdle);
        t.socket.refuseConnections = !serverListens;
        t.lobby.send(kLobbyStartTable);
        client().scene.mainForm.setWindowState(WindowState::Normal);
    }
    std::vector<std::string> statusLine() { return client().scene.mainForm.Sysmsg[0].items(); }
};

TEST_P(ConnectionGallery, ServerUnreachableOrSilent) {
    nextStay(false);
    t.loop.advance(4000);
    EXPECT_EQ(statusLine(), std::vector<std::string>{kConnectFailedStatus});
    look("01-server-unreachable");
    t.loop.advance(10000);
    look("02-still-retrying");

    nextStay(true);
    t.loop.advance(kLoginReplyDeadlineMs + 500);
    EXPECT_EQ(statusLine(), std::vector<std::string>{kLoginUnansweredStatus});
    look("03-login-unanswered");
}

INSTANTIATE_TEST_SUITE_P(BothScales, ConnectionGallery, testing::ValuesIn(kScreens),
                         GalleryScreenName);

} // namespace
} // namespace quillon::test
