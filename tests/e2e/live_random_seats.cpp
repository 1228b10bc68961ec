#include "e2e/live_table.h"

#include <QRegularExpression>

#include <array>
#include <string>

namespace quillon::e2e {
namespace {

constexpr int kHandTimeoutMs = 240000;
constexpr int kDealTimeoutMs = 60000;

// A table that draws its seats anew between hands, with a player who plays the hinted card.
class LiveRandomSeats : public LiveTable {
protected:
    void pressStart(Client& c) {
        c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    }
    static bool everybodyShown(const Client& c) {
        for (const Control* name : c.scene.mainForm.Nid)
            if (name->caption().empty())
                return false;
        return c.ownSeat() != 0;
    }
    // Who sits beside, across and on the other side, as the seat panels say.
    static std::array<std::string, 3> around(const Client& c) {
        const auto& names = c.scene.mainForm.Nid;
        return {names[1].caption(), names[2].caption(), names[3].caption()};
    }
    int handsOver() const {
        static const QRegularExpression over("hand over");
        return static_cast<int>(serverLog.count(over));
    }
};

TEST_F(LiveRandomSeats, SeatsChangeBetweenHandsAndTheNextHandPlays) {
    startServer({"--turn-time", "3", "--random-seats"});
    Client& c = startClient();
    // Pressing start resets the rings, so it waits until the whole table has been read.
    ASSERT_TRUE(runUntil([&] { return everybodyShown(c); })) << serverLog.toStdString();
    pressStart(c);
    ASSERT_TRUE(playUntil([&] { return c.settlement.HandsPlayed == 1; }, kHandTimeoutMs))
        << serverLog.toStdString();
    ASSERT_TRUE(runUntil([&] { return c.randomSeating.SeatChangePending; }, 10000))
        << "the waiting status names a random table";
    ASSERT_TRUE(runUntil([&] { return everybodyShown(c); }));
    const SeatFlag seatBefore = c.ownSeat();
    const std::array<std::string, 3> aroundBefore = around(c);

    // The ready starts the change at once; the server answers with the new seats.
    c.scene.mainForm.AnNiu[2].setEnabled(true);
    pressStart(c);
    EXPECT_TRUE(c.randomSeating.ChangingSeats);
    EXPECT_TRUE(c.scene.mainForm.ImgShuffle.visible());
    EXPECT_TRUE(c.scene.mainForm.LblShuffle.visible());
    EXPECT_EQ(c.scene.mainForm.LblShuffle.caption(), "正在随机换座中..");
    ASSERT_TRUE(runUntil([&] { return !c.randomSeating.ChangingSeats; }, kDealTimeoutMs))
        << serverLog.toStdString();
    EXPECT_TRUE(serverLog.contains("seats drawn anew"));
    EXPECT_NE(c.ownSeat(), 0);
    EXPECT_NE(c.ownSeat(), seatBefore) << "everybody moves";
    EXPECT_FALSE(c.scene.mainForm.ImgShuffle.visible());
    // Somebody else sits beside or across now, and the seat panels say who.
    ASSERT_TRUE(runUntil([&] { return c.net.HandInProgress; }, kDealTimeoutMs))
        << serverLog.toStdString();
    EXPECT_TRUE(everybodyShown(c));
    EXPECT_NE(around(c), aroundBefore);
    EXPECT_EQ(c.custom[kLocalPosition].count, 12);

    ASSERT_TRUE(playUntil([&] { return c.settlement.HandsPlayed == 2; }, kHandTimeoutMs))
        << serverLog.toStdString();
    EXPECT_EQ(handsOver(), 2);
    EXPECT_FALSE(serverLog.contains("ignored")) << serverLog.toStdString();
}

} // namespace
} // namespace quillon::e2e
