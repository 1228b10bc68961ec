/*
 * Tests that a ready at a table the server marks for random seating starts a seat shuffle. The
 * client sends the ready, forgets every seat, shows the shuffle picture and label, and starts
 * TimerShuffle. New user info ends the change. The fixture seats four players and then drives the
 * table through waiting statuses, the start button and the continue clock; fixed-seat tables and a
 * login in between must leave the seats alone.
 */
#include "support/seated_table.h"
#include "wire/client_actions.h"
#include "wire/table_status_messages.h"

#include <array>
#include <string>

namespace quillon::test {
namespace {

using wire::TableStatus;

// The shuffle label cycles through these four captions, each with one more dot than the last.
constexpr std::array<const char*, 4> kTexts = {"正在随机换座中..", "正在随机换座中...",
                                               "正在随机换座中....", "正在随机换座中....."};
// The label test takes six 300 ms steps, giving seven captions in all.
constexpr int kShuffleTicks = 6;

// A table of four between hands whose server has said how it seats its players.
class RandomSeatChange : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        seatEveryone();
    }
    void waiting(bool random) {
        // mayChangeRoom carries kRandomSeating only for a random table; 0 means fixed seats.
        deliver(TableStatus{.seats = 0,
                            .mayChangeRoom = random ? TableStatus::kRandomSeating : std::uint8_t{0},
                            .showAnimation = false,
                            .status = TableStatus::kWaitingForHand}
                    .encode());
    }
    void pressStart() { click("MainForm", "AnNiu(2)"); }
    // The ready runs out on the continue clock instead of the button.
    void letTheClockRunOut() {
        // With TurnTime at 0 and the clock enabled one period in the past, the very next tick
        // fires it.
        t.client->table.TurnTime = 0;
        t.client->net.duties.ContinueClock.enable(t.loop.now() - ClockedDuty::kPeriodMs);
        t.tick();
    }
    bool changing() const { return t.client->randomSeating.ChangingSeats; }
    bool seatsForgotten() const {
        // Seats count as forgotten only when every record's seat is 0.
        for (const PositionRecord& record : t.client->custom)
            if (record.seat != 0)
                return false;
        return true;
    }
    // The ready the client sent, and nothing else of its kind.
    void expectOneReady() {
        const std::vector<Packet> readies = sent(message::ReadyOrLeave);
        ASSERT_EQ(readies.size(), 1U);
        EXPECT_EQ(wire::ReadyOrLeave::decode(readies[0]).seat, kOwnSeat)
            << "sent before the change";
    }
};

struct ReadyCase {
    const char* what;
    bool random;
    bool byClock;
    bool changes;
};

void PrintTo(const ReadyCase& c, std::ostream* out) {
    *out << c.what;
}

class EachReady : public RandomSeatChange, public testing::WithParamInterface<ReadyCase> {};

TEST_P(EachReady, ChangesSeatsOnlyAtARandomTable) {
    const ReadyCase& c = GetParam();
    waiting(c.random);
    sent(message::ReadyOrLeave);
    if (c.byClock)
        letTheClockRunOut();
    else
        pressStart();
    t.tick();
    // The ready still carries kOwnSeat, which shows it went out before the seats were cleared.
    expectOneReady();
    EXPECT_EQ(seatsForgotten(), c.changes);
    EXPECT_EQ(changing(), c.changes);
    EXPECT_EQ(form().ImgShuffle.visible(), c.changes);
    EXPECT_EQ(form().LblShuffle.visible(), c.changes);
    EXPECT_EQ(t.client->TimerShuffle->enabled(), c.changes);
    // In every case the change starts or is skipped at once, so nothing is left pending.
    EXPECT_FALSE(t.client->randomSeating.SeatChangePending);
    if (c.changes)
        EXPECT_EQ(form().LblShuffle.caption(), kTexts[0]);
}

INSTANTIATE_TEST_SUITE_P(Readies, EachReady,
                         testing::Values(ReadyCase{"random table, start button", true, false, true},
                                         ReadyCase{"random table, clock", true, true, true},
                                         ReadyCase{"fixed seats, start button", false, false,
                                                   false},
                                         ReadyCase{"fixed seats, clock", false, true, false}));

TEST_F(RandomSeatChange, TheLabelCyclesThroughItsFourTexts) {
    waiting(true);
    pressStart();
    std::vector<std::string> shown = {form().LblShuffle.caption()};
    // Each 300 ms step moves the label on by one caption, wrapping after the fourth.
    for (int i = 0; i < kShuffleTicks; ++i) {
        t.loop.advance(300);
        shown.push_back(form().LblShuffle.caption());
    }
    const std::vector<std::string> expected = {kTexts[0], kTexts[1], kTexts[2], kTexts[3],
                                               kTexts[0], kTexts[1], kTexts[2]};
    EXPECT_EQ(shown, expected);
}

TEST_F(RandomSeatChange, OneChangePerWaitingStatus) {
    waiting(true);
    pressStart();
    ASSERT_TRUE(changing());
    // The new seats come: seat 4 for the local player, the others around it.
    const char* names[] = {"user1", "Ann", "Bob", "Cid"};
    // Seen from own seat 4, clockwise order is 4, 8, 1, 2, so Ann at 8 takes position 1, Bob at 1
    // position 2 and Cid at 2 position 3.
    const SeatFlag newSeats[] = {4, 8, 1, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        Packet info = UserInfo(0, names[i], "m1", 1000);
        wire::UserInfo decoded = wire::UserInfo::decode(info);
        decoded.receiverSeat = 4;
        decoded.seatWord = newSeats[i];
        deliver(decoded.encode());
    }
    EXPECT_FALSE(changing());
    EXPECT_FALSE(form().ImgShuffle.visible());
    EXPECT_FALSE(t.client->TimerShuffle->enabled());
    EXPECT_EQ(t.client->ownSeat(), 4);
    EXPECT_EQ(t.client->custom[1].name, "Ann");
    EXPECT_EQ(t.client->custom[2].name, "Bob");
    EXPECT_EQ(t.client->custom[3].name, "Cid");
    // Until the next waiting status, a ready keeps the seats.
    form().AnNiu[2].setEnabled(true);
    pressStart();
    EXPECT_FALSE(changing());
    EXPECT_EQ(t.client->ownSeat(), 4);
}

TEST_F(RandomSeatChange, ALoginForgetsTheRandomTable) {
    waiting(true);
    // An accepted login between the waiting status and the ready clears the random-table mark.
    deliver(
        wire::LoginReply{.result = wire::LoginReply::kAccepted, .turnSeconds = 15, .webAddress = {}}
            .encode());
    pressStart();
    EXPECT_FALSE(changing());
    EXPECT_FALSE(seatsForgotten());
}

} // namespace
} // namespace quillon::test
