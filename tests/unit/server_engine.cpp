/*
 * Unit tests for the server's game pieces, each driven directly with no network: the auction, coin
 * settlement, card play and burial, the account store, player looks, and the Engine as a whole.
 * Table-driven tests keep their cases in small structs and print each case's name on failure.
 * Engine tests feed packets through connect and receive with explicit millisecond times, then
 * drain takeOutgoing and takeClosed to see what would be sent or closed, so time moves only when a
 * test passes a later time or calls advance. Replies are checked at fixed byte offsets, with byte
 * 3 holding the message type.
 */
#include "engine/accounts.h"
#include "engine/auction.h"
#include "engine/card_play.h"
#include "engine/deck.h"
#include "engine/engine.h"
#include "engine/player_looks.h"
#include "engine/settlement.h"
#include "rules/trick_winner.h"
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

namespace quillon::server {
namespace {

// An answer in the auction: a bid value, or 0 for a pass.
struct AuctionCase {
    const char* name;
    // Seat that answers first; each later answer belongs to whichever seat the auction asks next.
    int firstBidder;
    std::vector<int> answers;
    Auction::Outcome outcome;
    // Expected winning seat, or -1 when the case does not ask for one.
    int winner;
    int highest;
    int minimumAfter; // only while the auction continues
};

TEST(ServerAuction, Cases) {
    // A trace of the last case: seat 0 bids 55, seat 1 passes, seat 2 bids 60, seat 3 passes, seat
    // 0 bids 65 and seat 2 passes, so seats 1, 3 and 2 are out and seat 0 wins at 65. In the
    // second case two passes with no bid leave the minimum at 65.
    const std::vector<AuctionCase> cases = {
        {"opening bid", 0, {55}, Auction::Outcome::Continue, 0, 55, 60},
        {"each pass raises the opening", 1, {0, 0}, Auction::Outcome::Continue, -1, 0, 65},
        {"three passes then the minimum", 2, {0, 0, 0, 70}, Auction::Outcome::Won, 1, 70, 0},
        {"four passes redeal", 3, {0, 0, 0, 0}, Auction::Outcome::AllPassed, -1, 0, 0},
        {"a hundred ends it", 0, {55, 100}, Auction::Outcome::Won, 1, 100, 0},
        {"last bidder standing", 0, {55, 60, 0, 0, 0}, Auction::Outcome::Won, 1, 60, 0},
        {"passed players are skipped", 0, {55, 0, 60, 0, 65, 0}, Auction::Outcome::Won, 0, 65, 0},
    };
    for (const AuctionCase& c : cases) {
        Auction auction(c.firstBidder);
        Auction::Outcome outcome = Auction::Outcome::Continue;
        for (const int answer : c.answers) {
            // Checked before every answer, so a case whose auction ends early fails instead of
            // feeding answers into a decided auction.
            ASSERT_EQ(outcome, Auction::Outcome::Continue) << c.name;
            if (answer == 0) {
                outcome = auction.pass();
            } else {
                // A bid is placed only after isAllowed accepts it; passes take no check.
                ASSERT_TRUE(auction.isAllowed(answer)) << c.name << " " << answer;
                outcome = auction.bid(answer);
            }
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(auction.highest(), c.highest) << c.name;
        // A winner of -1 marks an auction still open or passed out, where winner() is not asked.
        if (c.winner >= 0) {
            EXPECT_EQ(auction.winner(), c.winner) << c.name;
        }
        if (outcome == Auction::Outcome::Continue) {
            EXPECT_EQ(auction.minimumBid(), c.minimumAfter) << c.name;
            // Five below the minimum is refused, and so is one above it, so an allowed bid is not
            // simply any value at or above the minimum.
            EXPECT_FALSE(auction.isAllowed(c.minimumAfter - 5)) << c.name;
            EXPECT_FALSE(auction.isAllowed(c.minimumAfter + 1)) << c.name;
        }
    }
}

struct SettlementCase {
    const char* name;
    int bid;
    int defenderPoints;
    bool bankerWins;
    int multiplier;
};

TEST(ServerSettlement, Cases) {
    const std::vector<SettlementCase> cases = {
        {"clean sweep doubles", 55, 0, true, 2}, {"exactly on target", 80, 20, true, 1},
        {"one point over", 80, 25, false, 1},    {"hundred bid, any point loses", 100, 5, false, 1},
        {"landslide doubles", 70, 60, false, 2},
    };
    // Banker is seat 2 with 1000 coins per seat; the 10 given to Settle is the same base the
    // expected unit below is built from.
    for (const SettlementCase& c : cases) {
        const std::array<std::int64_t, kSeats> coins = {1000, 1000, 1000, 1000};
        const Settlement result = Settle(2, c.bid, c.defenderPoints, false, 10, coins);
        EXPECT_EQ(result.bankerWins, c.bankerWins) << c.name;
        EXPECT_EQ(result.multiplier, c.multiplier) << c.name;
        std::int64_t sum = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            const SeatSettlement& s = result.seats[static_cast<std::size_t>(seat)];
            EXPECT_EQ(s.won, (seat == 2) == c.bankerWins) << c.name;
            // Worked example for the clean sweep: 10 * ((55 - 50) / 5) * 2 = 20, so the banker's
            // score is 60 and each defender's is 20.
            const std::int64_t unit = 10 * ((c.bid - 50) / 5) * c.multiplier;
            EXPECT_EQ(s.score, seat == 2 ? 3 * unit : unit) << c.name;
            // Winners gain their score and losers lose it, so the banker's 60 against three
            // defenders' 20 balance out.
            EXPECT_EQ(s.coinsAfter, 1000 + (s.won ? s.score : -s.score)) << c.name;
            sum += s.won ? s.score : -s.score;
        }
        // Settlement moves coins between seats and creates none.
        EXPECT_EQ(sum, 0) << c.name;
    }
}

TEST(ServerSettlement, BalanceNeverGoesBelowZero) {
    // Seat 0 loses a hundred bid holding only 5 coins against a base of 1000.
    const Settlement result = Settle(0, 100, 50, false, 1000, {5, 5, 5, 5});
    // The loss stops at zero instead of going negative, while defenders still end above their 5.
    EXPECT_EQ(result.seats[0].coinsAfter, 0);
    EXPECT_GT(result.seats[1].coinsAfter, 5);
}

// Linear search of the ordered deck for the card of that suit and rank; returns 0 when none
// matches.
CardCode Card(std::uint16_t suit, int rank) {
    for (const CardCode card : OrderedDeck()) {
        if (SuitOf(card) == suit && RankOf(card) == rank) {
            return card;
        }
    }
    return 0;
}

// Converts card codes to the one-byte ids that burial takes, keeping their order.
std::vector<std::uint8_t> IdsOf(std::span<const CardCode> cards) {
    std::vector<std::uint8_t> ids;
    for (const CardCode card : cards) {
        ids.push_back(CardIdOf(card));
    }
    return ids;
}

TEST(ServerCardPlay, BurialIsChecked) {
    const Deck deck = OrderedDeck();
    // Unshuffled deck, seat 0 as banker, bid of 60.
    CardPlay play(deck, 0, 60);
    // The banker takes the bottom, so it holds eighteen cards until six are buried.
    play.giveBottomToBanker();
    const auto hand = play.hand(0);
    // Six ids the banker really holds, the base that each refused case below spoils in one way.
    std::vector<std::uint8_t> ids = IdsOf(std::span(hand).first(6));
    EXPECT_FALSE(play.bury(3, ids)) << "not a suit flag";
    EXPECT_FALSE(play.bury(kSpades, std::span(ids).first(5))) << "five cards";
    std::vector<std::uint8_t> repeated = ids;
    repeated[1] = repeated[0];
    EXPECT_FALSE(play.bury(kSpades, repeated)) << "a card twice";
    std::vector<std::uint8_t> foreign = ids;
    // Swapping in one card from seat 1's hand must fail the whole burial.
    foreign[0] = CardIdOf(play.hand(1).front());
    EXPECT_FALSE(play.bury(kSpades, foreign)) << "a card of another seat";
    EXPECT_TRUE(play.bury(kSpades, ids));
    // Eighteen minus the six buried.
    EXPECT_EQ(play.hand(0).size(), 12U);
    EXPECT_FALSE(play.bury(kSpades, ids)) << "only once";
}

// Plays the whole hand with the first legal card each time; checks every trick against the
// shared winner rule and the points against the cards taken.
struct PlayOutCase {
    const char* name;
    int banker;
    // Seed for the mt19937_64 shuffle, so each case deals the same deck on every run.
    std::uint64_t seed;
};

TEST(ServerCardPlay, PointsAndBottomCapture) {
    const std::vector<PlayOutCase> cases = {
        {"banker seat 0", 0, 1},
        {"banker seat 3", 3, 2},
        {"banker seat 1", 1, 3},
        {"another shuffle", 2, 4},
    };
    for (const PlayOutCase& c : cases) {
        std::mt19937_64 rng(c.seed);
        const Deck deck = ShuffledDeck(rng);
        CardPlay play(deck, c.banker, 60);
        play.giveBottomToBanker();
        // Bury the six last cards of the banker so the bottom holds what the deal put there.
        const auto& bankerHand = play.hand(c.banker);
        const auto buried = IdsOf(std::span(bankerHand).last(6));
        ASSERT_TRUE(play.bury(kHearts, buried)) << c.name;
        int defenderPoints = 0;
        int lastWinner = -1;
        // Each pass of this loop is one trick: four plays, the leader recorded before the first.
        while (!play.over()) {
            std::array<CardCode, 4> trick{};
            const int leader = play.toPlay();
            std::optional<CardPlay::TrickEnd> end;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto legal = play.legalCards(play.toPlay());
                ASSERT_FALSE(legal.empty()) << c.name;
                // The card legal for the seat to play is refused for the next seat, whose turn it
                // is not and which does not hold it.
                EXPECT_FALSE(play.isLegal(NextSeat(play.toPlay()), legal.front())) << c.name;
                trick[i] = legal.front();
                // Only the fourth play of a trick is expected to return the trick's end.
                end = play.play(legal.front());
            }
            ASSERT_TRUE(end.has_value()) << c.name;
            // TrickWinnerIndex counts from the leader, so adding the leader's seat mod 4 gives the
            // seat: leader 3 with index 2 is seat 1.
            const int winner = (leader + TrickWinnerIndex(trick, kHearts, std::nullopt)) % 4;
            EXPECT_EQ(end->winner, winner) << c.name;
            const int points =
                std::accumulate(trick.begin(), trick.end(), 0,
                                [](int sum, CardCode x) { return sum + CardPoints(x); });
            EXPECT_EQ(end->points, points) << c.name;
            // Points of tricks the banker wins do not count for the defenders.
            if (winner != c.banker) {
                defenderPoints += points;
            }
            lastWinner = winner;
        }
        const int bottomPoints =
            std::accumulate(play.bottom().begin(), play.bottom().end(), 0,
                            [](int sum, CardCode x) { return sum + CardPoints(x); });
        // Whoever takes the last trick decides the bottom: it is captured only when that is not
        // the banker.
        const bool captured = lastWinner != c.banker;
        EXPECT_EQ(play.bottomCaptured(), captured) << c.name;
        // A captured bottom counts double for the defenders: with 15 points buried, 30 are added
        // to their trick points.
        EXPECT_EQ(play.defenderPoints(), defenderPoints + (captured ? 2 * bottomPoints : 0))
            << c.name;
    }
}

TEST(ServerCardPlay, FollowingSuitIsEnforced) {
    // Seat 1 holds a diamond and must follow the banker's diamond lead.
    const CardCode lead = Card(kDiamonds, 7);
    const CardCode follow = Card(kDiamonds, 8);
    const CardCode other = Card(kClubs, 9);
    Deck deck = OrderedDeck();
    std::vector<CardCode> rest;
    // Rest holds the 51 cards other than the three placed by hand.
    for (const CardCode card : deck) {
        if (card != lead && card != follow && card != other) {
            rest.push_back(card);
        }
    }
    // Seat 0: lead + 11 others; seat 1: follow, other + 10.
    std::vector<CardCode> order;
    order.push_back(lead);
    // Seat 0's other eleven cards come from rest[30..41).
    order.insert(order.end(), rest.begin() + 30, rest.begin() + 41);
    order.push_back(follow);
    order.push_back(other);
    order.insert(order.end(), rest.begin(), rest.begin() + 10);
    // The thirty cards not yet placed, rest[10..30) and rest[41..), fill the deal out to 54
    // distinct cards.
    std::vector<CardCode> remaining(rest.begin() + 10, rest.begin() + 30);
    remaining.insert(remaining.end(), rest.begin() + 41, rest.end());
    order.insert(order.end(), remaining.begin(), remaining.end());
    ASSERT_EQ(order.size(), 54U);
    // The deal gives the first twelve cards to seat 0 and the next twelve to seat 1, which is what
    // the layout above relies on.
    std::copy(order.begin(), order.end(), deck.begin());
    CardPlay play(deck, 0, 60);
    play.giveBottomToBanker();
    // Burying the last six keeps the diamond lead, which sits first, in the banker's hand.
    ASSERT_TRUE(play.bury(kSpades, IdsOf(std::span(play.hand(0)).last(6))));
    ASSERT_TRUE(play.isLegal(0, lead));
    play.play(lead);
    // Seat 1 holds a diamond, so its club is refused.
    EXPECT_FALSE(play.isLegal(1, other));
    EXPECT_TRUE(play.isLegal(1, follow));
    EXPECT_FALSE(play.isLegal(1, lead)) << "not held";
}

// The one-pass list of legal cards against asking about each card, over random hands and
// plays, with and without a hundred bid (whose five of diamonds changes what must follow).
TEST(ServerCardPlay, LegalCardsAreExactlyThoseThatMayBePlayed) {
    constexpr std::array<std::uint16_t, 4> kTrumps = {kDiamonds, kClubs, kHearts, kSpades};
    std::mt19937_64 rng(7);
    for (int round = 0; round < 200; ++round) {
        // Round 5, for example, has banker seat 1, the top bid, and trump kClubs, the second
        // entry, from 5 / 4 % 4 = 1.
        const int banker = round % 4;
        const int bid = round % 2 ? kTopBid : 60;
        const Deck deck = ShuffledDeck(rng);
        CardPlay play(deck, banker, bid);
        play.giveBottomToBanker();
        ASSERT_TRUE(play.bury(kTrumps[static_cast<std::size_t>(round / 4 % 4)],
                              IdsOf(std::span(play.hand(banker)).last(6))));
        while (!play.over()) {
            const int seat = play.toPlay();
            std::vector<CardCode> expected;
            // The expected list asks isLegal about each card in hand order, which legalCards must
            // match in content and order.
            std::copy_if(play.hand(seat).begin(), play.hand(seat).end(),
                         std::back_inserter(expected),
                         [&](CardCode card) { return play.isLegal(seat, card); });
            const std::vector<CardCode> legal = play.legalCards(seat);
            ASSERT_EQ(legal, expected) << "round " << round;
            // A seat whose turn it is not has no legal cards.
            EXPECT_TRUE(play.legalCards(NextSeat(seat)).empty());
            // A random legal card keeps each round on a different path through the hand.
            play.play(legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
        }
    }
}

TEST(ServerAccounts, PasswordIsHashedAndChecked) {
    const auto path = std::filesystem::temp_directory_path() / "quillon_accounts_test.db";
    // Clears a file left by an earlier run so the first login creates the account.
    std::filesystem::remove(path);
    {
        AccountStore store(path.string(), 1000);
        ASSERT_TRUE(store.login("alice", "right").has_value());
        // Settles the difference from the starting coins, so the balance becomes 4321.
        ASSERT_TRUE(store.settle({{"alice", 4321 - AccountStore::kStartingCoins, true}}));
    }
    AccountStore store(path.string(), 1000);
    EXPECT_FALSE(store.login("alice", "wrong").has_value());
    ASSERT_TRUE(store.login("alice", "right").has_value());
    EXPECT_EQ(store.find("alice")->coins, 4321);
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The password's plain text appears nowhere in the stored file.
    EXPECT_EQ(text.find("right"), std::string::npos);
    // Removes the database and the two side files named with these suffixes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
}

Packet LoginPacket(const std::string& name, const std::string& password) {
    return wire::Login{.account = name, .password = password}.encode();
}

TEST(ServerEngine, LoginRepliesAndRefusals) {
    AccountStore accounts("", 1000);
    Engine engine(EngineOptions{}, accounts, {});
    struct LoginCase {
        const char* name;
        std::string account;
        std::string password;
        std::uint8_t reply;
    };
    const std::vector<LoginCase> cases = {
        {"new account", "bob", "pw", 1},
        {"already seated", "bob", "pw", 3},
        {"wrong password", "carol", "x", 3},
        {"empty password", "dave", "", 3},
        {"name with a blank", "a b", "pw", 3},
        {"chinese name in the code page", "\xCD\xE6\xBC\xD2\xBC\xD7", "pw", 1},
        {"ideographic space", "\xA1\xA1", "pw", 3},
        {"half a character", "\xCD", "pw", 3},
    };
    // This account exists with another password, so the wrong-password case meets a real account.
    accounts.login("carol", "right");
    ConnId conn = 1;
    for (const LoginCase& c : cases) {
        // Each case gets a new connection, so the repeated account in the second case arrives
        // while the first is still seated.
        engine.connect(conn, 0);
        engine.receive(conn, LoginPacket(c.account, c.password), 0);
        const auto out = engine.takeOutgoing();
        ASSERT_FALSE(out.empty()) << c.name;
        // The first packet out is the login reply, its byte 15 holding 1 for accepted and 3 for
        // refused.
        EXPECT_EQ(out.front().second[3], message::LoginReply) << c.name;
        EXPECT_EQ(out.front().second[15], c.reply) << c.name;
        ++conn;
    }
}

TEST(ServerLooks, LevelTitlesInChineseNumerals) {
    // Level 99 gets the same title as 40, so titles stop at the fortieth.
    for (const auto& [level, title] :
         {std::pair{1, "第一级"}, std::pair{10, "第十级"}, std::pair{12, "第十二级"},
          std::pair{20, "第二十级"}, std::pair{37, "第三十七级"}, std::pair{40, "第四十级"},
          std::pair{99, "第四十级"}})
        EXPECT_EQ(LevelTitle(level), title) << level;
}

TEST(ServerLooks, BotsDifferFromEachOtherAndFromPeople) {
    // A person's name is taken before any bot is made.
    std::vector<std::string> taken = {"小芳"};
    std::vector<Looks> bots;
    for (int made = 1; made <= 3; ++made) {
        // Each bot is made knowing every name already taken.
        bots.push_back(BotLooks(made, taken));
        taken.push_back(bots.back().name);
    }
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_NE(bots[i].name, "小芳") << "a person's name is never a bot's";
        EXPECT_EQ(bots[i].tag, "电脑");
        for (std::size_t j = i + 1; j < bots.size(); ++j) {
            EXPECT_NE(bots[i].name, bots[j].name);
            EXPECT_NE(bots[i].figure, bots[j].figure);
            EXPECT_NE(bots[i].levelTitle, bots[j].levelTitle);
        }
    }
    // A ninth bot with nothing taken gets a name with a number after it.
    EXPECT_EQ(BotLooks(9, {}).name, "小明2") << "a second round is numbered";
    EXPECT_EQ(PersonLooks("玩家甲", 7).levelTitle, "第三级");
}

TEST(ServerEngine, BotsFillTheTableAndPlayWholeHands) {
    AccountStore accounts("", 1000);
    EngineOptions options;
    options.fast = true;
    options.playWithoutHumans = true;
    Engine engine(options, accounts, {});
    engine.addBotTable(0);
    // The step cap ends the test instead of looping forever if hands stop completing.
    for (int step = 0; step < 1000 && engine.handsCompleted() < 3; ++step) {
        // runOneDue must find a table due on every step, since bots play with no human input.
        ASSERT_TRUE(engine.runOneDue(0));
    }
    EXPECT_GE(engine.handsCompleted(), 3);
}

// However many tables are due, a pass runs no more of them than the caller allows, and those
// left over come first in the next pass: none waits behind tables that are always due.
TEST(ServerEngine, ShortPassesTakeTheDueTablesInTurn) {
    AccountStore accounts("", 1000);
    EngineOptions options;
    options.fast = true;
    options.playWithoutHumans = true;
    Engine engine(options, accounts, {});
    std::vector<const Table*> tables;
    // Five tables, more than the two that each pass below may run.
    for (int table = 0; table < 5; ++table) {
        tables.push_back(&engine.addBotTable(0));
    }
    const auto playedAHand = [](const Table* table) { return table->handsCompleted() > 0; };
    for (int pass = 0; pass < 1000 && !std::all_of(tables.begin(), tables.end(), playedAHand);
         ++pass) {
        // Each pass may run at most two due tables, so reaching all five needs the turn to move on
        // between passes.
        engine.advance(0, 2);
    }
    EXPECT_TRUE(std::all_of(tables.begin(), tables.end(), playedAHand))
        << "every table played, not only the first two";
}

// Two people and two bots at one table, dealt and waiting for the first bid.
class TwoPeople : public ::testing::Test {
protected:
    TwoPeople() : accounts("", 1000), engine(Options(), accounts, {}) {
        for (const ConnId conn : {kAnn, kBen}) {
            engine.connect(conn, 0);
            engine.receive(conn, LoginPacket(conn == kAnn ? "ann" : "ben", "pw"), 0);
        }
        // After this delay the bots take the two free seats.
        engine.advance(kSeated);
        // Both people send the same ready packet; seat 0 in it is not where either sits.
        const Packet ready =
            wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode();
        engine.receive(kAnn, ready, kSeated);
        engine.receive(kBen, ready, kSeated);
    }

    static EngineOptions Options() {
        EngineOptions options;
        options.botDelay = 1000; // bots wait, so the test decides when they act
        options.maxBots = 2;
        return options;
    }

    // Drains every queued packet and keeps only those for one connection, so packets to anyone
    // else are discarded by the call.
    std::vector<Packet> sentTo(ConnId conn) {
        std::vector<Packet> packets;
        for (const auto& [to, packet] : engine.takeOutgoing()) {
            if (to == conn) {
                packets.push_back(packet);
            }
        }
        return packets;
    }

    // The bots sit down one delay after the first person, and act one delay after their turn.
    static constexpr Millis kSeated = 1000;
    static constexpr ConnId kAnn = 1;
    static constexpr ConnId kBen = 2;
    AccountStore accounts;
    Engine engine;
};

TEST_F(TwoPeople, EachGetsTheTableThenTheirCards) {
    const auto out = sentTo(kAnn);
    ASSERT_GE(out.size(), 2U);
    EXPECT_EQ(out[0][3], message::LoginReply);
    EXPECT_EQ(out[1][3], message::UserInfo);
    EXPECT_EQ(out[1][226], out[1][6]) << "own record first";
    const auto deal =
        std::find_if(out.begin(), out.end(), [](const Packet& p) { return p[3] == message::Deal; });
    ASSERT_NE(deal, out.end());
    // Byte 8 gives twelve, the count of card codes read below from offset 16 in steps of 4.
    EXPECT_EQ((*deal)[8], 12);
    // The reconnection token, which later tests read from this same offset.
    EXPECT_NE(PacketReader(*deal).i32le(268), 0);
    std::vector<int> ids;
    for (std::size_t i = 0; i < 12; ++i) {
        const CardCode card = PacketReader(*deal).i32le(16 + 4 * i);
        // Bits 16 to 23 of each card code sent are zero.
        EXPECT_EQ((card >> 16) & 0xFF, 0);
        ids.push_back(CardIdOf(card));
    }
    std::sort(ids.begin(), ids.end());
    // After sorting, no two neighbours are equal, so the twelve cards are distinct.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(out.back()[3], message::BidStep);
    // The deal ends with the first bid step, its byte 12 set to 1.
    EXPECT_EQ(out.back()[12], 1);
}

struct StrayCase {
    const char* name;
    std::uint8_t type;
    // The three fields are written at offsets 11, 15 and 17 of an otherwise empty packet of the
    // given type.
    std::uint8_t byte11;
    std::uint8_t byte15;
    std::uint8_t byte17;
};

// Whoever is not to bid, and anything that is not a bid, changes nothing at the table.
TEST_F(TwoPeople, StrayPacketsAreIgnored) {
    // Drops the seating and deal traffic so only replies to the stray packets remain.
    engine.takeOutgoing();
    const std::vector<StrayCase> cases = {
        {"bid out of turn", message::BidAction, 2, 60, 0},
        {"play during the auction", message::PlayAction, 0, 2, 1},
        {"burial without being banker", message::BuryAction, 8, 2, 6},
        {"unknown type", 200, 0, 0, 0},
        {"ready during a hand", message::ReadyOrLeave, 0, 1, 0},
        {"second login", message::Login, 0, 0, 0},
    };
    for (const StrayCase& c : cases) {
        for (const ConnId conn : {kAnn, kBen}) {
            Packet packet = MakePacket(c.type, 0x0F);
            packet[11] = c.byte11;
            packet[15] = c.byte15;
            packet[17] = c.byte17;
            const bool toAct = conn == kAnn; // seat 0 opens the first auction
            // A bid from the seat to act would be a real bid, so that one pairing is skipped.
            if (toAct && c.type == message::BidAction) {
                continue;
            }
            engine.receive(conn, packet, kSeated);
            // No packet to anyone means the table state did not change.
            EXPECT_TRUE(engine.takeOutgoing().empty()) << c.name;
        }
    }
}

TEST_F(TwoPeople, ChatIsRelayedAndALeaverIsReplacedByABot) {
    engine.takeOutgoing();
    wire::ChatLine chat;
    // A false speaker seat is claimed; the relay must not trust it.
    chat.speaker = 0x0F;
    chat.text = "hi";
    engine.receive(kAnn, chat.encode(), kSeated);
    auto toBen = sentTo(kBen);
    ASSERT_EQ(toBen.size(), 1U);
    EXPECT_EQ(toBen[0][3], message::ChatLine);
    EXPECT_EQ(toBen[0][6], 1) << "the sender's seat, not what it claimed";

    // A leave packet mid-hand closes the sender's connection.
    engine.receive(kAnn, wire::ReadyOrLeave{}.encode(), kSeated);
    EXPECT_EQ(engine.takeClosed(), std::vector<ConnId>{kAnn});
    toBen = sentTo(kBen);
    // The other person hears who left, then the seat's new record.
    ASSERT_EQ(toBen.size(), 2U);
    EXPECT_EQ(toBen[0][3], message::PlayerLeft);
    EXPECT_EQ(PacketReader(toBen[0]).text(16, 16, TextKind::Byte), "ann");
    EXPECT_EQ(toBen[1][3], message::UserInfo);
    EXPECT_EQ(toBen[1][226], 1);
    // The bot now bids for the seat once its delay has passed.
    engine.advance(2 * kSeated);
    toBen = sentTo(kBen);
    ASSERT_FALSE(toBen.empty());
    EXPECT_EQ(toBen[0][3], message::BidStep);
    EXPECT_EQ(toBen[0][6], 1);
}

TEST_F(TwoPeople, ReconnectionNeedsTheIssuedToken) {
    std::int32_t token = 0;
    // The token comes from the deal sent to this connection, at offset 268.
    for (const Packet& packet : sentTo(kBen)) {
        if (packet[3] == message::Deal) {
            token = PacketReader(packet).i32le(268);
        }
    }
    // The disconnected seat stays reserved for a reconnect with its token.
    engine.disconnect(kBen, kSeated);
    struct ReconnectCase {
        const char* name;
        std::string account;
        std::int32_t token;
        std::uint8_t reply;
    };
    const std::vector<ReconnectCase> cases = {
        {"wrong token", "ben", token ^ 0x10, 0},
        {"someone else's name", "ann", token, 0},
        {"the issued token", "ben", token, 1},
    };
    ConnId conn = 10;
    for (const ReconnectCase& c : cases) {
        engine.connect(conn, kSeated);
        const wire::Reconnect request{.login = {.account = c.account, .password = {}},
                                      .token = c.token};
        engine.receive(conn, request.encode(), kSeated);
        const auto out = sentTo(conn);
        ASSERT_FALSE(out.empty()) << c.name;
        EXPECT_EQ(out[0][3], message::ReconnectReply) << c.name;
        EXPECT_EQ(out[0][15], c.reply) << c.name;
        ++conn;
    }
}

// Ann is first to bid and drops: her seat waits a few seconds for her, and what the table
// said meanwhile reaches her, in order, when she comes back.
TEST_F(TwoPeople, AnAwayPlayerFindsTheSeatWaitingAndHearsWhatSheMissed) {
    std::int32_t token = 0;
    for (const Packet& packet : sentTo(kAnn)) {
        if (packet[3] == message::Deal) {
            token = PacketReader(packet).i32le(268);
        }
    }
    engine.disconnect(kAnn, kSeated);
    wire::ChatLine chat;
    chat.text = "where is ann";
    // The chat comes a second after the drop, while the seat is still held.
    engine.receive(kBen, chat.encode(), kSeated + 1000);
    // A speaker hears his own line back.
    const auto echo = sentTo(kBen);
    ASSERT_EQ(echo.size(), 1U);
    EXPECT_EQ(wire::ChatLine::decode(echo[0]).text, "where is ann");
    // Three seconds after the drop, still inside the wait, nothing is played for the absent seat.
    engine.advance(kSeated + 3000);
    EXPECT_TRUE(sentTo(kBen).empty()) << "nobody bids for her yet";

    constexpr ConnId kAnnAgain = 10;
    engine.connect(kAnnAgain, kSeated + 3000);
    engine.receive(
        kAnnAgain,
        wire::Reconnect{.login = {.account = "ann", .password = {}}, .token = token}.encode(),
        kSeated + 3000);
    const auto out = sentTo(kAnnAgain);
    // Reply, then the missed chat, then the turn, in that order and nothing more.
    ASSERT_EQ(out.size(), 3U);
    EXPECT_EQ(out[0][3], message::ReconnectReply);
    EXPECT_EQ(out[1][3], message::ChatLine);
    EXPECT_EQ(wire::ChatLine::decode(out[1]).text, "where is ann");
    EXPECT_EQ(out[2][3], message::BidStep);
    EXPECT_EQ(out[2][12], 1) << "her turn to bid";
}

TEST_F(TwoPeople, AnAwayPlayerWhoDoesNotComeBackIsAnsweredForAfterAWhile) {
    engine.takeOutgoing();
    engine.disconnect(kAnn, kSeated);
    // One millisecond before the eight-second wait ends, the seat is still held.
    engine.advance(kSeated + 7999);
    EXPECT_TRUE(sentTo(kBen).empty());
    // At exactly eight seconds after the drop, an answer is made for the seat.
    engine.advance(kSeated + 8000);
    const auto toBen = sentTo(kBen);
    ASSERT_FALSE(toBen.empty());
    EXPECT_EQ(toBen[0][3], message::BidStep);
    EXPECT_EQ(toBen[0][6], 1);
    EXPECT_EQ(toBen[0][12], 2);
}

TEST_F(TwoPeople, ASilentPlayerIsAnsweredForWhenTheClockRunsOut) {
    engine.takeOutgoing();
    // One millisecond short of thirty seconds after seating, the turn is still open.
    engine.advance(kSeated + 29999);
    EXPECT_TRUE(sentTo(kBen).empty());
    // At thirty seconds the turn clock runs out and the seat is answered for.
    engine.advance(kSeated + 30000);
    const auto toBen = sentTo(kBen);
    ASSERT_FALSE(toBen.empty());
    EXPECT_EQ(toBen[0][3], message::BidStep);
    EXPECT_EQ(toBen[0][6], 1);
    EXPECT_EQ(toBen[0][12], 2);
}

} // namespace
} // namespace quillon::server
