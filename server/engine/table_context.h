#pragma once

#include "engine/accounts.h"
#include "wire/packet.h"

#include <cstdint>
#include <random>
#include <string>

namespace quillon::server {

using ConnId = std::uint64_t;
using Millis = std::int64_t;

struct EngineOptions {
    int turnSeconds = 20;
    Millis botDelay = 2000;
    bool fast = false;
    int maxBots = 3;
    Millis idleTimeout = 120000;
    std::int64_t baseStake = 10;
    std::uint64_t seed = 1;
    // Only the benchmark runs tables without a person; the server would spin on them.
    bool playWithoutHumans = false;
    // Password checks running at once; the logins beyond wait their turn.
    int loginsInFlight = 8;
    // New accounts one address may make per hour, and reconnection attempts per minute.
    int newAccountsPerAddress = 20;
    int reconnectionsPerAddress = 30;
    // A person who does not get ready within this long gives the seat up for others.
    Millis readyTimeout = 90000;
    // The prop game: stocks, items and treasure chests (a prop plug-in on the clients plays it).
    bool props = false;
    // Every table draws its seats anew between hands.
    bool randomSeats = false;
    // The page the tables name at login for the client's corner panel; empty names none.
    std::string cornerPage;
};

// What a table needs from the engine around it.
class TableContext {
public:
    virtual ~TableContext() = default;
    virtual void send(ConnId conn, const Packet& packet) = 0;
    virtual void close(ConnId conn) = 0;
    virtual void log(const std::string& line) = 0;
    // Counts an event too frequent for a line of its own; the counts are logged now and then.
    virtual void tally(const std::string& event) = 0;
    virtual std::mt19937_64& rng() = 0;
    virtual const EngineOptions& options() const = 0;
    virtual AccountStore& accounts() = 0;
};

} // namespace quillon::server
