#include "engine/engine.h"

#include "platform/codepage.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <algorithm>

namespace quillon::server {

namespace {

constexpr Millis kFloodWindow = 1000;
// Packets a second beyond the moves the table accepted: chat, keep-alive, stray clicks.
constexpr int kFloodLimit = 200;
constexpr Millis kNewAccountWindow = 60 * 60 * 1000;
constexpr Millis kReconnectionWindow = 60 * 1000;
// A connection that spoke within about one keep-alive interval is alive; a token replayed from
// elsewhere does not take its seat. A half-open one falls silent and is taken over.
constexpr Millis kLiveConnection = 6000;
// Moves a table makes in one turn while it stays due, such as bots answering each other at
// once: the people at the table get them together, in one write rather than one each.
constexpr int kMovesPerTurn = 4;
// Moves the bots make at once after a person's move, before the write that carries it: room
// for what they do between two moves of a person, the rest of a trick and the next lead, or
// bids, the burial and a lead, so that the person gets it all in one write.
constexpr int kMovesAfterPerson = 16;

// Account names go into logs and lobbies: letters of any script (players mostly write theirs
// in Chinese), digits and "_-.", nothing that lays out text.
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
    : m_options(options), m_accounts(accounts), m_logger(std::move(logger)), m_rng(options.seed),
      m_newAccounts(options.newAccountsPerAddress, kNewAccountWindow),
      m_reconnections(options.reconnectionsPerAddress, kReconnectionWindow) {}

void Engine::connect(ConnId conn, Millis now, const std::string& address) {
    Connection connection;
    connection.lastSeen = now;
    connection.windowStart = now;
    connection.address = address;
    m_connections[conn] = connection;
    m_silenceQueue.push(now + m_options.idleTimeout, conn);
    m_tally.count("connections opened");
}

bool Engine::floods(Connection& connection, Millis now) {
    if (now - connection.windowStart >= kFloodWindow) {
        connection.windowStart = now;
        connection.packetsInWindow = 0;
    }
    return ++connection.packetsInWindow > kFloodLimit;
}

void Engine::receive(ConnId conn, const Packet& packet, Millis now) {
    const auto found = m_connections.find(conn);
    if (found == m_connections.end()) {
        return;
    }
    Connection& connection = found->second;
    connection.lastSeen = now;
    Table* table = connection.table;
    const int movesBefore = table != nullptr ? table->movesTaken() : 0;
    if (table != nullptr) {
        // Seats move between hands at a random-seat table.
        connection.seat = table->seatOfConnection(conn).value_or(connection.seat);
        table->onPacket(connection.seat, packet, now);
        // Bots that answer at once do it now, so that the move and their answers reach the
        // player in one write rather than two.
        takeTurn(*table, now, kMovesAfterPerson);
    }
    // A move the table took is what a prompt player sends, however fast the bots answer.
    const bool moved = table != nullptr && table->movesTaken() != movesBefore;
    const auto still = m_connections.find(conn);
    if (!moved && still != m_connections.end() && floods(still->second, now)) {
        log("connection " + std::to_string(conn) + " floods, closing");
        disconnect(conn, now);
        m_closed.push_back(conn);
        return;
    }
    if (table != nullptr || connection.checkingPassword) {
        return;
    }
    const std::uint8_t type = packet[packet_offset::kType];
    if (type == message::Login) {
        login(conn, connection, packet, now);
    } else if (type == message::Reconnect) {
        reconnect(conn, connection, packet, now);
    }
}

void Engine::disconnect(ConnId conn, Millis now) {
    const auto found = m_connections.find(conn);
    if (found == m_connections.end()) {
        return;
    }
    const Connection connection = found->second;
    m_connections.erase(found);
    m_tally.count("connections closed");
    if (connection.table != nullptr) {
        connection.table->onDrop(connection.table->seatOfConnection(conn).value_or(connection.seat),
                                 now);
        schedule(*connection.table);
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

Table& Engine::newTable() {
    m_tables.push_back(std::make_unique<Table>(static_cast<int>(m_tables.size()), *this));
    m_queuedAt.emplace_back();
    return *m_tables.back();
}

Table& Engine::tableWithFreeSeat() {
    for (const auto& table : m_tables) {
        if (!table->handInProgress() && table->freeSeat()) {
            return *table;
        }
    }
    return newTable();
}

void Engine::refuseLogin(ConnId conn) {
    m_tally.count("logins refused");
    send(conn, LoginReplyPacket(false, m_options.turnSeconds));
    close(conn);
}

// The password is checked away from the event loop; the person sits down when it returns.
void Engine::login(ConnId conn, Connection& connection, const Packet& packet, Millis now) {
    const wire::Login request = wire::Login::decode(packet);
    const std::string name = AccountName(request);
    const std::string& address = connection.address;
    if (!IsValidAccountName(name) || request.password.empty() || isSeated(name) ||
        m_namesBeingChecked.contains(name) || m_accountBackOff.blocked(name, now) ||
        m_addressBackOff.blocked(address, now)) {
        refuseLogin(conn);
        return;
    }
    const auto account = m_accounts.find(name);
    if (!account && !m_newAccounts.allow(address, now)) {
        log("too many new accounts from one address, refused connection " + std::to_string(conn));
        refuseLogin(conn);
        return;
    }
    PendingLogin pending;
    pending.conn = conn;
    pending.name = name;
    pending.newAccount = !account;
    pending.job.id = m_nextJob++;
    pending.job.password = request.password;
    pending.job.storedHash = account ? account->passwordHash : std::string();
    pending.job.iterations = m_accounts.iterations();
    connection.checkingPassword = true;
    m_namesBeingChecked.insert(name);
    m_waitingJobs.push_back(pending.job.id);
    m_pendingLogins.emplace(pending.job.id, std::move(pending));
    startPasswordJobs();
}

void Engine::startPasswordJobs() {
    while (!m_waitingJobs.empty() && m_jobsRunning < m_options.loginsInFlight) {
        const std::uint64_t id = m_waitingJobs.front();
        m_waitingJobs.pop_front();
        const auto found = m_pendingLogins.find(id);
        if (!m_connections.contains(found->second.conn)) {
            m_namesBeingChecked.erase(found->second.name);
            m_pendingLogins.erase(found);
            continue;
        }
        ++m_jobsRunning;
        if (m_passwordRunner) {
            m_passwordRunner(found->second.job);
        } else {
            // Without a runner the outcome comes back before this returns; the caller's time
            // is the one the login arrived at.
            const Millis at = m_connections[found->second.conn].lastSeen;
            passwordChecked(RunPasswordJob(found->second.job), at);
        }
    }
}

void Engine::passwordChecked(const PasswordOutcome& outcome, Millis now) {
    const auto found = m_pendingLogins.find(outcome.id);
    if (found == m_pendingLogins.end()) {
        return;
    }
    const PendingLogin pending = std::move(found->second);
    m_pendingLogins.erase(found);
    m_namesBeingChecked.erase(pending.name);
    --m_jobsRunning;
    const auto connection = m_connections.find(pending.conn);
    if (connection != m_connections.end()) {
        connection->second.checkingPassword = false;
        const std::string& address = connection->second.address;
        if (!outcome.matches) {
            m_accountBackOff.failed(pending.name, now);
            m_addressBackOff.failed(address, now);
            refuseLogin(pending.conn);
        } else if (pending.newAccount && !m_accounts.create(pending.name, outcome.newHash)) {
            log("could not store the new account of connection " + std::to_string(pending.conn));
            refuseLogin(pending.conn);
        } else if (isSeated(pending.name)) {
            refuseLogin(pending.conn);
        } else {
            m_accountBackOff.succeeded(pending.name);
            m_addressBackOff.succeeded(address);
            seatPerson(pending.conn, connection->second, pending.name, now);
        }
    }
    startPasswordJobs();
}

void Engine::seatPerson(ConnId conn, Connection& connection, const std::string& name, Millis now) {
    Table& table = tableWithFreeSeat();
    const int seat = *table.freeSeat();
    connection.table = &table;
    connection.seat = seat;
    log(name + " logged in on connection " + std::to_string(conn));
    table.seatHuman(seat, conn, name, now);
    schedule(table);
}

void Engine::refuseReconnection(ConnId conn) {
    m_tally.count("reconnections refused");
    send(conn, ReconnectReplyPacket(false));
    close(conn);
}

void Engine::reconnect(ConnId conn, Connection& connection, const Packet& packet, Millis now) {
    if (!m_reconnections.allow(connection.address, now)) {
        refuseReconnection(conn);
        return;
    }
    const wire::Reconnect request = wire::Reconnect::decode(packet);
    const std::string name = AccountName(request.login);
    const std::int32_t token = request.token;
    for (const auto& table : m_tables) {
        const auto seat = table->seatOfToken(name, token);
        if (!seat) {
            continue;
        }
        const ConnId holder = table->seat(*seat).conn;
        const auto live = m_connections.find(holder);
        if (holder != 0 && live != m_connections.end() &&
            now - live->second.lastSeen < kLiveConnection) {
            log("reconnection to a seat still talking refused for connection " +
                std::to_string(conn));
            refuseReconnection(conn);
            return;
        }
        connection.table = table.get();
        connection.seat = *seat;
        if (const ConnId previous = table->reattach(*seat, conn, now); previous != 0) {
            close(previous);
        }
        schedule(*table);
        return;
    }
    refuseReconnection(conn);
}

void Engine::closeSilent(Millis now) {
    while (!m_silenceQueue.empty() && m_silenceQueue.top().at <= now) {
        const ConnId conn = m_silenceQueue.top().key;
        m_silenceQueue.pop();
        const auto found = m_connections.find(conn);
        if (found == m_connections.end()) {
            continue;
        }
        const Millis due = found->second.lastSeen + m_options.idleTimeout;
        if (due > now) {
            m_silenceQueue.push(due, conn);
            continue;
        }
        m_tally.count("silent connections closed");
        disconnect(conn, now);
        m_closed.push_back(conn);
    }
}

void Engine::advance(Millis now, std::size_t mostTables) {
    closeSilent(now);
    // What becomes due while these run waits for the next pass, so that network input is read
    // between the moves of tables that are always due.
    const std::uint64_t passEnd = m_tableQueue.nextOrder();
    for (std::size_t run = 0; run < mostTables && !m_tableQueue.empty() &&
                              m_tableQueue.top().order < passEnd && runOneDue(now);
         ++run) {
    }
    m_tally.report(now, [this](const std::string& line) { log(line); });
}

bool Engine::runOneDue(Millis now) {
    while (!m_tableQueue.empty() && m_tableQueue.top().at <= now) {
        const auto [at, order, id] = m_tableQueue.top();
        m_tableQueue.pop();
        Table& table = *m_tables[static_cast<std::size_t>(id)];
        if (m_queuedAt[static_cast<std::size_t>(id)] == at) {
            m_queuedAt[static_cast<std::size_t>(id)].reset();
        }
        if (table.dueAt() != at) {
            schedule(table);
            continue;
        }
        takeTurn(table, now, kMovesPerTurn);
        return true;
    }
    return false;
}

void Engine::takeTurn(Table& table, Millis now, int mostMoves) {
    for (int move = 0; move < mostMoves && table.dueAt() && *table.dueAt() <= now; ++move) {
        table.advance(now);
    }
    schedule(table);
}

void Engine::schedule(const Table& table) {
    auto& queued = m_queuedAt[static_cast<std::size_t>(table.id())];
    if (table.dueAt() && queued != table.dueAt()) {
        queued = table.dueAt();
        m_tableQueue.push(*table.dueAt(), table.id());
    }
}

std::optional<Millis> Engine::nextDeadline() const {
    std::optional<Millis> next = m_tableQueue.earliest();
    for (const auto at : {m_silenceQueue.earliest(), m_tally.dueAt()}) {
        if (at) {
            next = next ? std::min(*next, *at) : *at;
        }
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
    if (const int lost = m_accounts.commitHeld()) {
        log("could not store " + std::to_string(lost) + " hands");
    }
    auto outgoing = std::exchange(m_outgoing, {});
    // Room for as many again, so that a pass's packets are not copied each time the list grows.
    m_outgoing.reserve(outgoing.size());
    return outgoing;
}

std::vector<ConnId> Engine::takeClosed() {
    return std::exchange(m_closed, {});
}

Table& Engine::addBotTable(Millis now) {
    Table& table = newTable();
    table.playWithoutPeople();
    table.fillWithBots(now, kSeats);
    schedule(table);
    return table;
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
