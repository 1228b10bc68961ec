/*
 * Sends key codes to the main form of a seated table and checks F1's away mode, Esc's exit dialog
 * and the Alt and C chat shortcut. keys() feeds each code in order with a zero modifier value, so
 * combinations are built from consecutive presses.
 */
#include "lobby/lobby.h"
#include "support/seated_table.h"

#include <algorithm>

namespace quillon::test {
namespace {

constexpr int kEsc = 27;
constexpr int kF1 = 112;
constexpr int kAlt = 18;
constexpr int kC = 67;
constexpr int kX = 88;

class TableKeys : public SeatedTable {
protected:
    void keys(std::initializer_list<int> codes) {
        for (int code : codes)
            t.client->input.key(*t.client, "MainForm", code, 0);
    }
};

TEST_F(TableKeys, F1HidesTheTableAndGoesAway) {
    t.client->scene.Talk.setVisible(true);
    t.client->scene.qkdp.setVisible(true);
    // F1 hides Talk and qkdp, minimises the form, sets the three away flags, zeros the timed-out
    // turn time and posts one minimise to the lobby.
    keys({kF1});
    const AwayState& away = t.client->away;
    EXPECT_TRUE(away.away);
    EXPECT_TRUE(away.AwayNoPopups);
    EXPECT_TRUE(away.AwayNoCount);
    EXPECT_EQ(t.client->seating.TimedOutTurnTime, 0);
    EXPECT_FALSE(t.client->scene.Talk.visible());
    EXPECT_FALSE(t.client->scene.qkdp.visible());
    EXPECT_EQ(form().windowState(), WindowState::Minimised);
    EXPECT_EQ(std::count(t.lobby.posted.begin(), t.lobby.posted.end(), kLobbyMinimise), 1);
}

TEST_F(TableKeys, F1WithoutTheLobbyEndsTheClient) {
    t.lobby.reachable = false;
    keys({kF1});
    EXPECT_TRUE(t.terminated());
}

// While away, the bid and banker countdowns show 1 and no bid window pops up.
TEST_F(TableKeys, AwayCountdownsRunOneSecond) {
    seatEveryone();
    keys({kF1});
    deal();
    askToBid(kLocalPosition);
    EXPECT_FALSE(t.client->scene.frmSpeakScore.visible());
    EXPECT_EQ(form().Number.caption(), "1");
    answer(kLocalPosition, 0);
    nameBanker(1);
    EXPECT_EQ(form().Number.caption(), "1");
}

TEST_F(TableKeys, EscTogglesTheExitDialog) {
    keys({kEsc});
    EXPECT_TRUE(t.client->scene.frmExit.visible());
    keys({kEsc});
    EXPECT_FALSE(t.client->scene.frmExit.visible());
}

struct ChatKeysCase {
    std::initializer_list<int> codes;
    bool opens;
};

// Alt and C open chat in either order only when pressed one after the other; an X between them, or
// two Cs, do not. Each case first hides Talk and presses X to clear any earlier key.
TEST_F(TableKeys, AltAndCOpenTheChatWindow) {
    const ChatKeysCase cases[] = {
        {{kAlt, kC}, true}, {{kC, kAlt}, true}, {{kAlt, kX, kC}, false}, {{kC, kC}, false}};
    for (const ChatKeysCase& c : cases) {
        t.client->scene.Talk.setVisible(false);
        keys({kX});
        keys(c.codes);
        EXPECT_EQ(t.client->scene.Talk.visible(), c.opens) << c.codes.size();
    }
}

} // namespace
} // namespace quillon::test
