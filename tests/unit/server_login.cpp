/*
 * Login tests against an Engine whose password checks are queued instead of run, so each test
 * decides when a check finishes and can see what waits in between. The fixture connects and logs
 * in with chosen addresses and times, finishes queued jobs oldest first through RunPasswordJob and
 * passwordChecked, and reads replies from takeOutgoing. Tests cover the bound on checks in flight,
 * per-account and per-address limits, timeouts for unready people, and reconnection by token.
 */
#include "engine/accounts.h"
#include "engine/engine.h"
#include "wire/client_actions.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::server {
namespace {

Packet LoginPacket(const std::string& name, const std::string& password) {
    return wire::Login{.account = name, .password = password}.encode();
}

// An engine whose password checks wait until the test runs them, as a worker pool would.
class Logins : public testing::Test {
protected:
    Logins() : accounts("", 1000), engine(Options(), accounts, {}) {
        // The runner only records each job, so no check finishes until finishOne runs it.
        engine.setPasswordRunner([this](const PasswordJob& job) { jobs.push_back(job); });
    }

    static EngineOptions Options() {
        EngineOptions options;
        options.loginsInFlight = 2;
        options.newAccountsPerAddress = 3;
        options.reconnectionsPerAddress = 4;
        return options;
    }

    void logIn(ConnId conn, const std::string& name, const std::string& password,
               const std::string& address = "10.0.0.1", Millis now = 0) {
        engine.connect(conn, now, address);
        engine.receive(conn, LoginPacket(name, password), now);
    }
    // Runs the oldest waiting check.
    void finishOne(Millis now = 0) {
        ASSERT_FALSE(jobs.empty());
        const PasswordJob job = jobs.front();
        jobs.erase(jobs.begin());
        // The result goes back to the engine as a worker pool's would, at the given time.
        engine.passwordChecked(RunPasswordJob(job), now);
    }
    void finishAll(Millis now = 0) {
        while (!jobs.empty()) {
            finishOne(now);
        }
    }
    // The login reply to the connection, 0 when none came.
    std::uint8_t replyTo(ConnId conn) {
        for (const auto& [to, packet] : engine.takeOutgoing()) {
            // Reads the reply at byte 15, but takeOutgoing discards every other packet queued.
            if (to == conn && packet[packet_offset::kType] == message::LoginReply) {
                return packet[15];
            }
        }
        return 0;
    }

    AccountStore accounts;
    Engine engine;
    std::vector<PasswordJob> jobs;
};

TEST_F(Logins, AtMostABoundedNumberAreCheckedAtOnceAndTheRestWait) {
    for (ConnId conn = 1; conn <= 5; ++conn) {
        // Each login uses its own address so per-address limits play no part.
        logIn(conn, "p" + std::to_string(conn), "pw", "10.0.0." + std::to_string(conn));
    }
    // Two checks run, bounded by loginsInFlight, and the other three wait.
    EXPECT_EQ(jobs.size(), 2U);
    EXPECT_EQ(engine.loginsWaiting(), 3U);
    EXPECT_EQ(replyTo(1), 0) << "no reply before the check returns";
    finishOne();
    EXPECT_EQ(jobs.size(), 2U) << "the next waiting login starts";
    finishAll();
    EXPECT_EQ(engine.loginsWaiting(), 0U);
    EXPECT_EQ(accounts.count(), 5);
}

TEST_F(Logins, ALoginWhoseConnectionWentIsNotSeated) {
    logIn(1, "gone", "pw");
    // The connection ends while its check is still queued.
    engine.disconnect(1, 0);
    finishAll();
    EXPECT_EQ(replyTo(1), 0);
    EXPECT_FALSE(accounts.find("gone")) << "nobody is left to own it";
}

struct BackOffCase {
    const char* name;
    std::string address;
    Millis at;
    std::string password;
    std::uint8_t reply; // 1 accepted, 3 refused
    bool checked;       // whether a password check ran at all
};

// Three wrong passwords for carol, from one address; then what each next try meets.
TEST_F(Logins, WrongPasswordsBackOffPerAccountAndPerAddress) {
    ASSERT_TRUE(accounts.login("carol", "right"));
    ConnId conn = 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The attempt number doubles as the time in milliseconds.
        logIn(conn, "carol", "wrong", "10.0.0.9", attempt);
        finishAll(attempt);
        EXPECT_EQ(replyTo(conn++), 3);
    }
    const std::vector<BackOffCase> cases = {
        {"same account, another address", "10.0.0.2", 10, "right", 3, false},
        {"another account, same address", "10.0.0.9", 10, "pw", 3, false},
        {"after the wait, the right password", "10.0.0.2", 2000, "right", 1, true},
    };
    for (const BackOffCase& c : cases) {
        // The "pw" case logs in another account; the others use the account that failed.
        const std::string name = c.password == "pw" ? "dave" : "carol";
        logIn(conn, name, c.password, c.address, c.at);
        EXPECT_EQ(!jobs.empty(), c.checked) << c.name;
        finishAll(c.at);
        EXPECT_EQ(replyTo(conn++), c.reply) << c.name;
    }
}

TEST_F(Logins, OneAddressMakesOnlySoManyNewAccounts) {
    ConnId conn = 1;
    for (int i = 0; i < 3; ++i) {
        logIn(conn, "new" + std::to_string(i), "pw", "10.0.0.7");
        finishAll();
        EXPECT_EQ(replyTo(conn++), 1);
    }
    logIn(conn, "new3", "pw", "10.0.0.7");
    // The fourth new account from one address is refused before any check.
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(replyTo(conn++), 3);
    logIn(conn, "new3", "pw", "10.0.0.8");
    finishAll();
    EXPECT_EQ(replyTo(conn++), 1) << "another address may";
}

TEST_F(Logins, TwoLoginsForOneNewNameMakeOneAccount) {
    logIn(1, "twin", "one", "10.0.0.1");
    logIn(2, "twin", "two", "10.0.0.2");
    // The second login for a name still being checked is refused at once.
    EXPECT_EQ(replyTo(2), 3) << "the name is being checked";
    finishAll();
    EXPECT_EQ(replyTo(1), 1);
}

// Between hands, someone who never gets ready gives the seat up instead of holding the table.
TEST(ReadyTimeout, APersonWhoNeverGetsReadyLeavesTheSeat) {
    AccountStore accounts("", 1000);
    EngineOptions options;
    options.readyTimeout = 60000;
    Engine engine(options, accounts, {});
    engine.connect(1, 0);
    engine.receive(1, LoginPacket("idler", "pw"), 0);
    engine.connect(2, 30000);
    engine.receive(2, LoginPacket("prompt", "pw"), 30000);
    // The first person has waited one millisecond under the 60-second ready timeout.
    engine.advance(59999);
    EXPECT_TRUE(engine.takeClosed().empty());
    // The next deadline is the first person's timeout, 60 s after logging in.
    EXPECT_EQ(engine.nextDeadline(), 60000);
    engine.advance(60000);
    EXPECT_EQ(engine.takeClosed(), std::vector<ConnId>{1});
    engine.receive(2, wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode(),
                   61000);
    engine.advance(170000);
    EXPECT_TRUE(engine.takeClosed().empty()) << "a ready person keeps the seat";
}

// A table where ann plays with three bots; her token, then what a replay of it meets.
class Reconnections : public Logins {
protected:
    void SetUp() override {
        logIn(kAnn, "ann", "pw", "10.0.0.1");
        finishAll();
        engine.receive(
            kAnn, wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode(), 0);
        // Three seconds lets the bots sit and the hand be dealt.
        engine.advance(3000); // the bots sit down and the hand is dealt
        for (const auto& [to, packet] : engine.takeOutgoing()) {
            if (to == kAnn && packet[packet_offset::kType] == message::Deal) {
                token = PacketReader(packet).i32le(268);
            }
        }
        ASSERT_NE(token, 0);
    }

    std::uint8_t reconnect(ConnId conn, std::int32_t withToken, Millis now,
                           const std::string& address = "10.0.0.66") {
        engine.connect(conn, now, address);
        engine.receive(
            conn,
            wire::Reconnect{.login = {.account = "ann", .password = {}}, .token = withToken}
                .encode(),
            now);
        for (const auto& [to, packet] : engine.takeOutgoing()) {
            if (to == conn && packet[packet_offset::kType] == message::ReconnectReply) {
                return packet[15];
            }
        }
        // 0xFF means no reconnect reply came, apart from the 0 and 1 replies.
        return 0xFF;
    }

    static constexpr ConnId kAnn = 1;
    std::int32_t token = 0;
};

TEST_F(Reconnections, AConnectionStillTalkingKeepsItsSeat) {
    engine.receive(kAnn, wire::KeepAlive{.seat = 1}.encode(), 4000);
    // A reconnect one second after the seated connection last spoke is refused, and the new
    // connection is closed.
    EXPECT_EQ(reconnect(10, token, 5000), 0) << "ann spoke a second ago";
    EXPECT_TRUE(engine.takeClosed() == std::vector<ConnId>{10});
    // Eight seconds of silence and the reconnect is taken; the old connection is closed.
    EXPECT_EQ(reconnect(11, token, 12000), 1) << "silent for eight seconds: a dead link";
    const auto closed = engine.takeClosed();
    EXPECT_NE(std::find(closed.begin(), closed.end(), kAnn), closed.end());
}

TEST_F(Reconnections, GuessingIsRateLimitedPerAddress) {
    for (ConnId conn = 10; conn < 14; ++conn) {
        // Each token is XORed with the connection id, at least 10, so all four guesses are wrong.
        EXPECT_EQ(reconnect(conn, token ^ static_cast<std::int32_t>(conn), 20000), 0);
    }
    // Once the address has used its guesses, even the right token is refused.
    EXPECT_EQ(reconnect(20, token, 20000), 0) << "the right token after the limit";
    EXPECT_EQ(reconnect(21, token, 20000, "10.0.0.1"), 1) << "from ann's own address";
}

} // namespace
} // namespace quillon::server
