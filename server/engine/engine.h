#pragma once

#include "engine/table.h"
#include "engine/table_context.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quillon::server {

// Every connection and table of the server, driven by packets, drops and the passing of time.
// It never blocks and never reads a clock: the caller passes the time in.
class Engine final : public TableContext {
public:
    using Logger = std::function<void(const std::string&)>;

    Engine(EngineOptions options, AccountStore& accounts, Logger logger);

    void connect(ConnId conn, Millis now);
    void receive(ConnId conn, const Packet& packet, Millis now);
    void disconnect(ConnId conn, Millis now);
    // Runs bot moves, bot arrivals and time-outs that are due.
    void advance(Millis now);
    // One bot move or arrival that is due; false when none is.
    bool runOneDue(Millis now);
    std::optional<Millis> nextDeadline() const;
    // Tells every player the server is going away and closes every connection.
    void shutdown(const std::string& notice);

    std::vector<std::pair<ConnId, Packet>> takeOutgoing();
    std::vector<ConnId> takeClosed();

    // A table of four bots that deals by itself; for measuring.
    Table& addBotTable(Millis now);
    int handsCompleted() const;

    void send(ConnId conn, const Packet& packet) override;
    void close(ConnId conn) override;
    void log(const std::string& line) override;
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
    };

    void login(ConnId conn, Connection& connection, const Packet& packet, Millis now);
    void reconnect(ConnId conn, Connection& connection, const Packet& packet, Millis now);
    bool isSeated(const std::string& name) const;
    Table& tableWithFreeSeat();

    EngineOptions m_options;
    AccountStore& m_accounts;
    Logger m_logger;
    std::mt19937_64 m_rng;
    std::map<ConnId, Connection> m_connections;
    std::vector<std::unique_ptr<Table>> m_tables;
    std::vector<std::pair<ConnId, Packet>> m_outgoing;
    std::vector<ConnId> m_closed;
};

} // namespace quillon::server
