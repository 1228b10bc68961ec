/*
 * Tests the server's prop layer. A TableProps built over a stub TableContext hands out starting
 * stock when a seat sits down, accepts or refuses prop commands per seat within a hand, and folds
 * used props and random chests into the per-seat amounts that settle returns. The stub turns props
 * on, keeps every logged line and seeds its generator so draws repeat from run to run. The last
 * test drives a whole Engine with props on and off, and checks which prop messages reach the
 * player's connection and in what order.
 */
#include "engine/engine.h"
#include "engine/seats.h"
#include "engine/table_props.h"
#include "wire/client_actions.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillon::server {
namespace {

// Discards sends, closes and tallies; only log lines are kept, so a test can count what TableProps
// recorded.
class PropsContext : public TableContext {
public:
    // Props are switched on in the options this context reports through options().
    PropsContext() { engineOptions.props = true; }
    void send(ConnId, const Packet&) override {}
    void close(ConnId) override {}
    void log(const std::string& line) override { logged.push_back(line); }
    void tally(const std::string&) override {}
    std::mt19937_64& rng() override { return random; }
    const EngineOptions& options() const override { return engineOptions; }
    AccountStore& accounts() override { return store; }

    EngineOptions engineOptions;
    // A fixed seed makes the generator handed out by rng() give the same sequence on every run.
    std::mt19937_64 random{7};
    AccountStore store{std::filesystem::temp_directory_path() / "quillon-props-accounts"};
    std::vector<std::string> logged;
};

// Encodes a prop command for one item code, the packet form TableProps::use takes.
Packet Command(std::uint16_t item) {
    return wire::PropCommand{.itemCode = item}.encode();
}

// Only seat 0 wins, scoring three times the others: BankerWon(40) gives seat 0 a score of 120 and
// seats 1 to 3 a losing 40 each, all left with 1000 coins.
Settlement BankerWon(std::int64_t score) {
    Settlement result;
    result.bankerWins = true;
    for (int seat = 0; seat < kSeats; ++seat)
        result.seats[static_cast<std::size_t>(seat)] = {
            .won = seat == 0, .score = seat == 0 ? 3 * score : score, .coinsAfter = 1000};
    return result;
}

TEST(ServerProps, ASeatUsesWhatItHoldsOnceAHand) {
    PropsContext context;
    TableProps props(context);
    // The stock packet for seat index 1 carries 2 in its seat field, as does the PropUsed notice
    // checked below.
    const wire::PropStock start = wire::PropStock::decode(props.seated(1));
    EXPECT_EQ(start, (wire::PropStock{.seat = 2, .doubleCards = 2, .amulets = 2}));
    struct Use {
        std::uint16_t item;
        bool accepted;
    };
    // Two double cards are held, yet the second in the same hand is refused; the amulet is still
    // taken, while the unknown code 1032 and code 0 are refused.
    for (const Use use : {Use{wire::kDoubleCard, true}, Use{wire::kDoubleCard, false},
                          Use{wire::kAmulet, true}, Use{1032, false}, Use{0, false}}) {
        const auto notice = props.use(1, Command(use.item));
        ASSERT_EQ(notice.has_value(), use.accepted) << use.item;
        if (notice)
            EXPECT_EQ(wire::PropUsed::decode(*notice),
                      (wire::PropUsed{.seat = 2, .itemCode = use.item}));
    }
    // Only the accepted double card comes off the stock: 2 becomes 1.
    EXPECT_EQ(wire::PropStock::decode(props.stock(1)).doubleCards, 1);
    EXPECT_EQ(context.logged.size(), 3U);
}

TEST(ServerProps, ItemsChangeTheHandsAmountAndAreSpent) {
    PropsContext context;
    TableProps props(context);
    for (int seat = 0; seat < kSeats; ++seat)
        props.seated(seat);
    props.use(0, Command(wire::kDoubleCard));
    props.use(1, Command(wire::kAmulet));
    props.use(2, Command(wire::kDoubleCard));
    // Seat 0 doubled as winner, seat 1 holds an amulet, seat 2 doubled as a loser and seat 3 used
    // nothing.
    const wire::PropScores scores = props.settle(BankerWon(40));
    // The banker won 120: the double card pays it again, on top of any chest.
    const auto& banker = scores.seats[0];
    EXPECT_GE(banker.amount, 120);
    // A loser gets half a loss back with an amulet, nothing for a double card, and no chest.
    EXPECT_EQ(scores.seats[1].amount, 20);
    EXPECT_EQ(scores.seats[2].amount, 0);
    EXPECT_FALSE(scores.seats[1].chest || scores.seats[2].chest || scores.seats[3].chest);
    // Spent: the next hand pays nothing extra to a loser.
    EXPECT_EQ(props.settle(BankerWon(40)).seats[1].amount, 0);
}

TEST(ServerProps, ChestsGoToWinnersWithCoinsOfTheirStake) {
    PropsContext context;
    TableProps props(context);
    props.seated(0);
    int chests = 0;
    for (int hand = 0; hand < 200; ++hand) {
        const wire::PropScores scores = props.settle(BankerWon(40));
        const auto& banker = scores.seats[0];
        // Without a chest, a seat that used no prop gets no extra amount.
        if (!banker.chest) {
            EXPECT_EQ(banker.amount, 0);
            continue;
        }
        ++chests;
        EXPECT_EQ(banker.label, "宝箱奖励");
        EXPECT_GE(banker.amount, 50);
        EXPECT_LE(banker.amount, 200);
        EXPECT_EQ(banker.amount % 10, 0);
        // The packet carries it all.
        EXPECT_EQ(wire::PropScores::decode(scores.encode()), scores);
    }
    // Out of 200 hands, this accepts any chest rate between a quarter and three quarters.
    EXPECT_GT(chests, 50);
    EXPECT_LT(chests, 150);
}

// One person among bots plays a hand, their own moves made for them once their time is up.
TEST(ServerProps, PropMessagesOnlyAtATablePlayingProps) {
    // Both settings run the same hand; SCOPED_TRACE labels each failure with the setting.
    for (const bool props : {true, false}) {
        SCOPED_TRACE(props ? "props" : "no props");
        AccountStore accounts("", 1000);
        EngineOptions options;
        options.fast = true;
        options.props = props;
        Engine engine(options, accounts, {});
        constexpr ConnId kAnn = 1;
        engine.connect(kAnn, 0);
        engine.receive(kAnn, wire::Login{.account = "ann", .password = "pw"}.encode(), 0);
        engine.receive(
            kAnn, wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode(), 0);
        std::vector<Packet> received;
        // Every 10000 ms of simulated time a keep-alive is received, the engine advances and all
        // outgoing packets are gathered, until one hand completes or an hour (3600000 ms) has
        // passed.
        for (Millis now = 0; now < 3600000 && engine.handsCompleted() < 1; now += 10000) {
            engine.receive(kAnn, wire::KeepAlive{}.encode(), now);
            engine.advance(now);
            for (const auto& [conn, packet] : engine.takeOutgoing())
                received.push_back(packet);
        }
        ASSERT_EQ(engine.handsCompleted(), 1);
        // Finds the first gathered packet whose byte 3 equals the given message type; comparing
        // the returned iterators compares the order in which packets were sent.
        const auto typed = [&](std::uint8_t type) {
            return std::find_if(received.begin(), received.end(),
                                [type](const Packet& p) { return p[3] == type; });
        };
        ASSERT_NE(typed(message::UserInfo), received.end());
        EXPECT_EQ((*typed(message::UserInfo))[255], props ? 0 : 1) << "the client's plug-in gate";
        EXPECT_EQ(typed(message::PropMessage) != received.end(), props);
        ASSERT_NE(typed(message::HandResult), received.end());
        if (props) {
            ASSERT_NE(typed(message::PropScores), received.end());
            EXPECT_LT(typed(message::PropScores), typed(message::HandResult))
                << "the prop results come before the settlement the client holds for them";
        } else {
            EXPECT_EQ(typed(message::PropScores), received.end());
        }
    }
}

} // namespace
} // namespace quillon::server
