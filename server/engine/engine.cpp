#include "engine/engine.h"

#include "platform/codepage.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <algorithm>

namespace quillon::server {

namespace {

constexpr Millis kFloodWindow = 1000;
constexpr int kFloodLimit = 200;
// Bounds the work of one advance, so a table that keeps finding work cannot hang the loop.
constexpr int kMaxStepsPerAdvance = 100000;

// Account names go into a whitespace-separated file and into logs: letters of any script
// (players mostly write theirs in Chinese), digits and "_-.", nothing that lays out text.
bool IsValidAccountName(const std::string& name) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    if (name.empty() || name.find(kReplacement) != std::string::npos ||
        name.find(kIdeographicSpace) != std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
    });
}

// The account arrives in the code page; inside the server every name is UTF-8.
std::string AccountName(const wire::Login& login) {
    return codepage::ToUtf8(login.account);
}

} // namespace

Engine::Engine(EngineOptions options, AccountStore& accounts, Logger logger)
    : m_options(options), m_accounts(accounts), m_logger(std::move(logger)), m_rng(options.seed) {}

void Engine::connect(ConnId conn, Millis now) {
    Connection connection;
    connection.lastSeen = now;
    connection.windowStart = now;
    m_connections[conn] = connection;
    log("connection " + std::to_string(conn) + " opened");
}

void Engine::receive(ConnId conn, const Packet& packet, Millis now) {
    const auto found = m_connections.find(conn);
    if (found == m_connections.end()) {
        return;
    }
    Connection& connection = found->second;
    connection.lastSeen = now;
    if (now - connection.windowStart >= kFloodWindow) {
        connection.windowStart = now;
        connection.packetsInWindow = 0;
    }
    if (++connection.packetsInWindow > kFloodLimit) {
        log("connection " + std::to_string(conn) + " floods, closing");
        disconnect(conn, now);
        m_closed.push_back(conn);
        return;
    }
    const std::uint8_t type = packet[packet_offset::kType];
    if (connection.table == nullptr) {
        if (type == message::Login) {
            login(conn, connection, packet, now);
        } else if (type == message::Reconnect) {
            reconnect(conn, connection, packet, now);
        }
        return;
    }
    connection.seat = connection.table->seatOfConnection(conn).value_or(connection.seat);
    connection.table->onPacket(connection.seat, packet, now);
}

void Engine::disconnect(ConnId conn, Millis now) {
    const auto found = m_connections.find(conn);
    if (found == m_connections.end()) {
        return;
    }
    const Connection connection = found->second;
    m_connections.erase(found);
    log("connection " + std::to_string(conn) + " closed");
    if (connection.table != nullptr) {
        connection.table->onDrop(connection.table->seatOfConnection(conn).value_or(connection.seat),
                                 now);
    }
}

bool Engine::isSeated(const std::string& name) const {
    return std::any_of(m_tables.begin(), m_tables.end(), [&name](const auto& table) {
        for (int seat = 0; seat < kSeats; ++seat) {
            const Seat& entry = table->seat(seat);
            // A bot's name is taken too: a person beside a namesake would be ended by its leaving.
            if (entry.kind != Seat::Kind::Empty && entry.name == name) {
                return true;
            }
        }
        return false;
    });
}

Table& Engine::tableWithFreeSeat() {
    for (const auto& table : m_tables) {
        if (!table->handInProgress() && table->freeSeat()) {
            return *table;
        }
    }
    m_tables.push_back(std::make_unique<Table>(static_cast<int>(m_tables.size()), *this));
    return *m_tables.back();
}

void Engine::login(ConnId conn, Connection& connection, const Packet& packet, Millis now) {
    const wire::Login request = wire::Login::decode(packet);
    const std::string name = AccountName(request);
    const std::string& password = request.password;
    const bool valid = IsValidAccountName(name) && !password.empty() && !isSeated(name) &&
                       m_accounts.login(name, password) != nullptr;
    if (!valid) {
        log("login refused for connection " + std::to_string(conn));
        send(conn, LoginReplyPacket(false, m_options.turnSeconds));
        close(conn);
        return;
    }
    Table& table = tableWithFreeSeat();
    const int seat = *table.freeSeat();
    connection.table = &table;
    connection.seat = seat;
    log(name + " logged in on connection " + std::to_string(conn));
    table.seatHuman(seat, conn, name, now);
}

void Engine::reconnect(ConnId conn, Connection& connection, const Packet& packet, Millis now) {
    const wire::Reconnect request = wire::Reconnect::decode(packet);
    const std::string name = AccountName(request.login);
    const std::int32_t token = request.token;
    for (const auto& table : m_tables) {
        if (const auto seat = table->seatOfToken(name, token)) {
            connection.table = table.get();
            connection.seat = *seat;
            if (const ConnId previous = table->reattach(*seat, conn, now); previous != 0) {
                close(previous);
            }
            return;
        }
    }
    log("reconnection refused for connection " + std::to_string(conn));
    send(conn, ReconnectReplyPacket(false));
    close(conn);
}

void Engine::advance(Millis now) {
    std::vector<ConnId> idle;
    for (const auto& [conn, connection] : m_connections) {
        if (now - connection.lastSeen >= m_options.idleTimeout) {
            idle.push_back(conn);
        }
    }
    for (const ConnId conn : idle) {
        log("connection " + std::to_string(conn) + " silent, closing");
        disconnect(conn, now);
        m_closed.push_back(conn);
    }
    for (int step = 0; step < kMaxStepsPerAdvance && runOneDue(now); ++step) {
    }
}

bool Engine::runOneDue(Millis now) {
    for (const auto& table : m_tables) {
        if (table->dueAt() && *table->dueAt() <= now) {
            table->advance(now);
            return true;
        }
    }
    return false;
}

std::optional<Millis> Engine::nextDeadline() const {
    std::optional<Millis> next;
    const auto consider = [&next](Millis at) { next = next ? std::min(*next, at) : at; };
    for (const auto& table : m_tables) {
        if (table->dueAt()) {
            consider(*table->dueAt());
        }
    }
    for (const auto& [conn, connection] : m_connections) {
        consider(connection.lastSeen + m_options.idleTimeout);
    }
    return next;
}

void Engine::shutdown(const std::string& notice) {
    log("shutting down");
    for (const auto& table : m_tables) {
        table->notice(notice);
    }
    for (const auto& [conn, connection] : m_connections) {
        m_closed.push_back(conn);
    }
    m_connections.clear();
}

std::vector<std::pair<ConnId, Packet>> Engine::takeOutgoing() {
    return std::exchange(m_outgoing, {});
}

std::vector<ConnId> Engine::takeClosed() {
    return std::exchange(m_closed, {});
}

Table& Engine::addBotTable(Millis now) {
    m_tables.push_back(std::make_unique<Table>(static_cast<int>(m_tables.size()), *this));
    m_tables.back()->fillWithBots(now, kSeats);
    return *m_tables.back();
}

int Engine::handsCompleted() const {
    int hands = 0;
    for (const auto& table : m_tables) {
        hands += table->handsCompleted();
    }
    return hands;
}

void Engine::send(ConnId conn, const Packet& packet) {
    m_outgoing.emplace_back(conn, packet);
}

void Engine::close(ConnId conn) {
    m_connections.erase(conn);
    m_closed.push_back(conn);
}

void Engine::log(const std::string& line) {
    if (m_logger) {
        m_logger(line);
    }
}

} // namespace quillon::server
