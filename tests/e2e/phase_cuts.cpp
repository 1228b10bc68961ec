// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "e2e/live_table.h"

#include "e2e/cutting_relay.h"
#include "lobby/lobby.h"

#include <csignal>
#include <ostream>

namespace quillon::e2e {
namespace {

// Bots act quickly; the seat of a player who dropped waits a few seconds for them to return.
constexpr int kBotDelayMs = 150;
// Longer than a keep-alive period, so only a frozen server finds the client silent.
constexpr int kServerSilenceSeconds = 6;
constexpr int kFreezeMs = (kServerSilenceSeconds + 2) * 1000;

enum class Phase {
    Deal,
    Auction,
    TrumpChoice,
    Burial,
    FirstTrick,
    MiddleTrick,
    LastTrick,
    Settled
};
enum class Fault { Cut, Freeze };

struct PhaseCase {
    const char* name;
    Phase phase;
    Fault fault;
};

void PrintTo(const PhaseCase& c, std::ostream* out) {
    *out << c.name;
}

// Whether the hand, as the client sees it, has reached `phase`.
bool Reached(const Client& c, Phase phase) {
    const HandRules& rules = c.rules;
    const int held = c.custom[kLocalPosition].count;
    const bool dealt = c.net.HandInProgress;
    switch (phase) {
    case Phase::Deal:
        return dealt && c.table.BidMessageCount == 0 && rules.Banker == kNoPosition;
    case Phase::Auction:
        return dealt && rules.BiddingInProgress && c.table.BidMessageCount >= 2;
    case Phase::TrumpChoice:
        return dealt && rules.Banker != kNoPosition && !rules.TrumpAnnounced;
    case Phase::Burial:
        return dealt && rules.TrumpAnnounced && rules.LedCard == 0;
    case Phase::FirstTrick:
        return dealt && rules.LedCard != 0 && held >= 11;
    case Phase::MiddleTrick:
        return dealt && held == 6;
    case Phase::LastTrick:
        return dealt && held == 1;
    case Phase::Settled:
        return c.settlement.HandsPlayed == 1;
    }
    return false;
}

class PhaseCuts : public LiveTable, public testing::WithParamInterface<PhaseCase> {
protected:
    void freezeServer() {
        const auto pid = static_cast<pid_t>(server.processId());
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        runUntil([] { return false; }, kFreezeMs);
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
    }
    int hands() const { return static_cast<int>(serverLog.count("hand over")); }
};

// Each time the client comes back to its seat, the hand ends with the server's result and the
// next one starts. A hand already settled is not reconnected: the lobby seats the player again.
TEST_P(PhaseCuts, TheClientComesBackAndPlaysOn) {
    const PhaseCase& p = GetParam();
    QStringList options{"--turn-time", "3", "--bot-delay", QString::number(kBotDelayMs)};
    if (p.fault == Fault::Freeze)
        options << "--idle-timeout" << QString::number(kServerSilenceSeconds);
    startServer(options, false);
    CuttingRelay relay(port);
    Client& c = startClient("tester", relay.port());
    // Away, the countdowns of the auction, the trump and the burial run one second.
    c.away.away = true;
    c.away.AwayNoPopups = true;
    ASSERT_TRUE(runUntil([&] { return c.ownSeat() != 0; })) << serverLog.toStdString();
    const SeatFlag seat = c.ownSeat();
    c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    ASSERT_TRUE(playUntil([&] { return Reached(c, p.phase); })) << serverLog.toStdString();

    if (p.fault == Fault::Freeze)
        freezeServer();
    else
        relay.cut();

    if (p.phase == Phase::Settled) {
        EXPECT_EQ(hands(), 1);
        ASSERT_TRUE(runUntil([&] { return !c.services.socket.isConnected(); }));
        lobby.send(kLobbyIdle);
        lobby.send(kLobbyStartTable);
        ASSERT_TRUE(runUntil([&] { return c.ownSeat() != 0; })) << serverLog.toStdString();
        c.input.pointer(c, "MainForm", "AnNiu(2)", PointerEvent{.action = PointerAction::Click});
    } else {
        if (p.fault == Fault::Cut)
            ASSERT_TRUE(runUntil([&] { return c.net.Reconnected; })) << serverLog.toStdString();
        ASSERT_TRUE(playUntil([&] { return c.settlement.HandsPlayed == 1; }))
            << serverLog.toStdString();
        EXPECT_EQ(hands(), 1) << "the result is the server's, of the same hand";
        EXPECT_EQ(c.ownSeat(), seat);
    }
    ASSERT_TRUE(playUntil([&] { return serverLog.count("deal,") >= 2 && c.net.HandInProgress; }))
        << serverLog.toStdString();
    EXPECT_FALSE(c.terminated());
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseCuts,
    testing::Values(PhaseCase{"Deal", Phase::Deal, Fault::Cut},
                    PhaseCase{"Auction", Phase::Auction, Fault::Cut},
                    PhaseCase{"TrumpChoice", Phase::TrumpChoice, Fault::Cut},
                    PhaseCase{"Burial", Phase::Burial, Fault::Cut},
                    PhaseCase{"FirstTrick", Phase::FirstTrick, Fault::Cut},
                    PhaseCase{"MiddleTrick", Phase::MiddleTrick, Fault::Cut},
                    PhaseCase{"LastTrick", Phase::LastTrick, Fault::Cut},
                    PhaseCase{"Settlement", Phase::Settled, Fault::Cut},
                    PhaseCase{"FrozenServer", Phase::MiddleTrick, Fault::Freeze}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillon::e2e
