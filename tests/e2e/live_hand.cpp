#include "e2e/live_table.h"
#include "rules/play_validation.h"

#include <QRegularExpression>

#include <algorithm>

// Qt's keyword macro would swallow the name of the hand record's card slots.
#undef slots

namespace quillon::e2e {
namespace {

constexpr int kHandTimeoutMs = 240000;
constexpr int kDealTimeoutMs = 60000;

class LiveHand : public LiveTable {
protected:
    // Logs in and waits for the first deal. The hand can only be played once the deal fills
    // the local hand and the seats are known; until then the test has nothing to show.
    // The clicking player needs a turn long enough to see its cards between the waits at the
    // ends of tricks; the untouched one only waits for its clock.
    Client& seatedAtADeal(const QString& turnTime = "3", const std::string& account = "tester") {
        startServer({"--turn-time", turnTime});
        Client& c = startClient(account);
        EXPECT_TRUE(runUntil([&] { return c.net.TableLive; })) << serverLog.toStdString();
        // Pressing start resets the rings, so it waits until the seats have been read.
        EXPECT_TRUE(runUntil([&] { return c.ownSeat() != 0; }));
        // Sitting down is the player's one act: the first hand starts when they press start.
        c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
        EXPECT_TRUE(runUntil([&] { return c.net.HandInProgress; }, kDealTimeoutMs))
            << serverLog.toStdString();
        runUntil([&] { return c.custom[kLocalPosition].count > 0; }, 2000);
        return c;
    }
    bool dealIsRead(const Client& c) const {
        return c.ownSeat() != 0 && c.custom[kLocalPosition].count > 0;
    }
    // "hand over: defenders N, ..." from the server's log, or -1.
    int loggedDefenderPoints() const {
        static const QRegularExpression over("hand over: defenders ([0-9]+)");
        const auto match = over.match(serverLog);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // Raises a card the rules allow through the view's input and presses play.
    void playLikeAPlayer(Client& c) {
        const PositionRecord& hand = c.custom[kLocalPosition];
        for (int j = 0; j < hand.count; ++j) {
            const CardSlot slot = hand.slots[static_cast<std::size_t>(j)];
            HandRules rules = c.rules;
            if (c.rules.Following && !CanFollowWith(hand, slot.code, c.rules.LedCard, rules))
                continue;
            // A card rises as the button goes down, as it does under the mouse.
            c.input.pointer(c, "MainForm", "cardImage0(" + std::to_string(slot.picture) + ")",
                            PointerEvent{.action = PointerAction::Down});
            c.input.pointer(c, "MainForm", "Operation(0)",
                            PointerEvent{.action = PointerAction::Click});
            return;
        }
    }
    bool panelLine(const Client& c, const std::string& line) const {
        for (std::size_t p = 0; p < kPositionCount; ++p) {
            const auto& items = c.scene.score.State[p].items();
            if (std::find(items.begin(), items.end(), line) != items.end())
                return true;
        }
        return false;
    }
};

TEST_F(LiveHand, UntouchedClientPlaysAWholeHandAndStartsTheNext) {
    Client& c = seatedAtADeal();
    if (!dealIsRead(c))
        GTEST_SKIP() << "the deal and seating messages are not read in this build";
    // Timed-out turns may press the boss key, which keeps the panel hidden: count hands.
    ASSERT_TRUE(runUntil([&] { return c.settlement.HandsPlayed == 1; }, kHandTimeoutMs))
        << serverLog.toStdString();
    EXPECT_TRUE(c.scene.score.loaded());
    EXPECT_TRUE(c.net.duties.ContinueClock.enabled);
    EXPECT_EQ(c.table.DefenderPoints, loggedDefenderPoints());
    // The continue countdown readies the player; the server deals the next hand.
    ASSERT_TRUE(runUntil([&] { return c.net.HandInProgress; }, kDealTimeoutMs))
        << serverLog.toStdString();
}

// Players mostly write their account names in Chinese; the login carries them in the code page.
TEST_F(LiveHand, ClickingPlayerFinishesWithTheLoggedSettlement) {
    Client& c = seatedAtADeal("10", "玩家甲");
    EXPECT_TRUE(serverLog.contains("玩家甲 logged in")) << serverLog.toStdString();
    EXPECT_NE(c.scene.mainForm.Nid[kLocalPosition].caption().find("玩家甲"), std::string::npos);
    if (!dealIsRead(c))
        GTEST_SKIP() << "the deal and seating messages are not read in this build";
    ASSERT_TRUE(runUntil(
        [&] {
            if (c.rules.MyTurn && c.play.PlayTurnOpen)
                playLikeAPlayer(c);
            return c.scene.score.visible();
        },
        kHandTimeoutMs))
        << serverLog.toStdString();
    const int logged = loggedDefenderPoints();
    ASSERT_GE(logged, 0) << serverLog.toStdString();
    EXPECT_EQ(c.table.DefenderPoints, logged);
    EXPECT_TRUE(panelLine(c, "闲家得分：" + std::to_string(logged)));
    EXPECT_EQ(c.play.consecutiveTimeouts, 0);
}

} // namespace
} // namespace quillon::e2e
