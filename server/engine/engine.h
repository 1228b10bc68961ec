#pragma once

#include "engine/due_queue.h"
#include "engine/log_tally.h"
#include "engine/login_back_off.h"
#include "engine/password_job.h"
#include "engine/table.h"
#include "engine/table_context.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillon::server {

// Every connection and table of the server, driven by packets, drops and the passing of time.
// It never blocks and never reads a clock: the caller passes the time in.
class Engine final : public TableContext {
public:
    using Logger = std::function<void(const std::string&)>;
    // Runs a password job away from the caller and later hands its outcome to
    // `passwordChecked`. Without one, jobs run at once on the caller's thread.
    using PasswordRunner = std::function<void(const PasswordJob&)>;

    Engine(EngineOptions options, AccountStore& accounts, Logger logger);

    // `address` is the peer's, for the limits that apply per address.
    void connect(ConnId conn, Millis now, const std::string& address = {});
    void receive(ConnId conn, const Packet& packet, Millis now);
    void disconnect(ConnId conn, Millis now);
    void setPasswordRunner(PasswordRunner runner) { m_passwordRunner = std::move(runner); }
    void passwordChecked(const PasswordOutcome& outcome, Millis now);
    // Runs bot moves, bot arrivals and time-outs that are due: each table that is due at most
    // once, and at most `mostTables` of them, so that the caller reads its network input
    // between short passes however many tables are busy.
    void advance(Millis now, std::size_t mostTables = SIZE_MAX);
    // One bot move or arrival that is due; false when none is.
    bool runOneDue(Millis now);
    std::optional<Millis> nextDeadline() const;
    // Tells every player the server is going away and closes every connection.
    void shutdown(const std::string& notice);

    // Stores the settlements the accounts hold first: a packet that tells of a hand leaves
    // only once the hand is stored.
    std::vector<std::pair<ConnId, Packet>> takeOutgoing();
    // A settled hand waits to be stored, and the packets with it.
    bool settlementsHeld() const { return m_accounts.holdsSettlements(); }
    std::vector<ConnId> takeClosed();

    // A table of four bots that deals by itself.
    Table& addBotTable(Millis now);
    int handsCompleted() const;
    std::size_t loginsWaiting() const { return m_waitingJobs.size(); }

    void send(ConnId conn, const Packet& packet) override;
    void close(ConnId conn) override;
    void log(const std::string& line) override;
    void tally(const std::string& event) override { m_tally.count(event); }
    std::mt19937_64& rng() override { return m_rng; }
    const EngineOptions& options() const override { return m_options; }
    AccountStore& accounts() override { return m_accounts; }

private:
    struct Connection {
        Table* table = nullptr;
        int seat = -1;
        Millis lastSeen = 0;
        Millis windowStart = 0;
        int packetsInWindow = 0;
        std::string address;
        bool checkingPassword = false;
    };
    struct PendingLogin {
        ConnId conn = 0;
        std::string name;
        bool newAccount = false;
        PasswordJob job;
    };

    void login(ConnId conn, Connection& connection, const Packet& packet, Millis now);
    void refuseLogin(ConnId conn);
    void startPasswordJobs();
    void seatPerson(ConnId conn, Connection& connection, const std::string& name, Millis now);
    void reconnect(ConnId conn, Connection& connection, const Packet& packet, Millis now);
    void refuseReconnection(ConnId conn);
    bool isSeated(const std::string& name) const;
    bool floods(Connection& connection, Millis now);
    Table& tableWithFreeSeat();
    Table& newTable();
    // Up to `mostMoves` moves of a table that is due, then its place in the queue.
    void takeTurn(Table& table, Millis now, int mostMoves);
    // Queues the table at its due time after anything that may have moved it.
    void schedule(const Table& table);
    void closeSilent(Millis now);

    EngineOptions m_options;
    AccountStore& m_accounts;
    Logger m_logger;
    std::mt19937_64 m_rng;
    // Looked up for every packet read: a tree of thousands of connections misses the cache at
    // each level.
    std::unordered_map<ConnId, Connection> m_connections;
    std::vector<std::unique_ptr<Table>> m_tables;
    DueQueue<int> m_tableQueue;
    std::vector<std::optional<Millis>> m_queuedAt;
    DueQueue<ConnId> m_silenceQueue;
    std::vector<std::pair<ConnId, Packet>> m_outgoing;
    std::vector<ConnId> m_closed;

    PasswordRunner m_passwordRunner;
    std::unordered_map<std::uint64_t, PendingLogin> m_pendingLogins;
    std::deque<std::uint64_t> m_waitingJobs;
    std::set<std::string> m_namesBeingChecked;
    std::uint64_t m_nextJob = 1;
    int m_jobsRunning = 0;
    LoginBackOff m_accountBackOff;
    LoginBackOff m_addressBackOff;
    RateLimit m_newAccounts;
    RateLimit m_reconnections;
    LogTally m_tally;
};

} // namespace quillon::server
