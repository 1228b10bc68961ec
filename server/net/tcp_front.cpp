#include "net/tcp_front.h"

#include "net/background_priority.h"

#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace quillon::server {

namespace {

// Thousands of players may connect in the same second, after a restart for instance.
constexpr int kListenBacklog = 4096;
// Read per turn of one connection; a connection with more waits for the next turn, so that one
// flooding peer does not hold up the others.
constexpr std::size_t kReadChunk = 16 * kPacketSize;
constexpr int kReadsPerTurn = 4;
// A peer that stops reading is cut before the server holds this much for it.
constexpr std::size_t kMostUnsent = 4 * 1024 * 1024;
// Table moves per pass of the event loop: network input waits for no more than these.
constexpr std::size_t kTablesPerPass = 32;
// The timer is set again at least this often, however far the next deadline.
constexpr Millis kLongestSleepMs = 60000;
// A closed connection still sending what it holds is cut after this long.
constexpr int kCloseGraceMs = 10000;

std::string PeerAddress(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return {};
    }
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address)).toString().toStdString();
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

TcpFront::TcpFront(Engine& engine, QObject* parent)
    : QObject(parent), m_engine(engine), m_server([this](int fd) { onDescriptor(fd); }),
      m_poll([this](std::span<const SocketPoll::Event> events) { onEvents(events); }) {
    m_clock.start();
    m_server.setListenBacklogSize(kListenBacklog);
    // One core stays with the event loop, and the hashing threads run below it, so tables in play
    // answer during a burst of logins.
    m_passwordPool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    m_engine.setPasswordRunner([this](const PasswordJob& job) {
        m_passwordPool.start([this, job] {
            RunAtBackgroundPriority();
            const PasswordOutcome outcome = RunPasswordJob(job);
            QMetaObject::invokeMethod(
                this,
                [this, outcome] {
                    m_engine.passwordChecked(outcome, now());
                    answer();
                },
                Qt::QueuedConnection);
        });
    });
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TcpFront::pump);
}

TcpFront::~TcpFront() {
    m_passwordPool.clear();
    m_passwordPool.waitForDone();
    m_engine.setPasswordRunner({});
    for (const auto& [id, peer] : m_peers) {
        ::close(peer.fd);
    }
}

// Starts the engine's clock too: tables added before may already be due.
bool TcpFront::listen(const QHostAddress& address, quint16 port) {
    if (!m_poll.isOpen() || !m_server.listen(address, port)) {
        return false;
    }
    pump();
    return true;
}

void TcpFront::onDescriptor(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Each packet is a move somebody waits for; none waits for the next to fill a segment.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const ConnId id = m_nextId++;
    if (!m_poll.add(fd, id)) {
        ::close(fd);
        return;
    }
    m_peers.emplace(id, Peer{.fd = fd});
    m_engine.connect(id, now(), PeerAddress(fd));
    answer();
}

// Each connection's answers go out before the next connection is read: a move waits for the
// connections read before it, not for the answers to all of them. Once a hand is settled, the
// answers wait for the end of the pass instead, where all the hands settled in it are stored in
// one commit.
void TcpFront::onEvents(std::span<const SocketPoll::Event> events) {
    for (const SocketPoll::Event& event : events) {
        if (event.readable || event.broken) {
            readFrom(event.key);
            if (!m_engine.settlementsHeld()) {
                deliver();
            }
        }
        const auto peer = m_peers.find(event.key);
        if (event.writable && peer != m_peers.end()) {
            send(event.key, peer->second);
        }
    }
    deliver();
    wakeAtNextDeadline();
}

void TcpFront::readFrom(ConnId id) {
    // Left unset: recv fills what is read, and clearing it would cost on every read.
    std::array<char, kReadChunk> chunk;
    for (int turn = 0; turn < kReadsPerTurn; ++turn) {
        const auto peer = m_peers.find(id);
        if (peer == m_peers.end()) {
            return;
        }
        const ssize_t read = ::recv(peer->second.fd, chunk.data(), chunk.size(), 0);
        if (read < 0 && WouldBlock()) {
            return;
        }
        if (read <= 0) {
            drop(id);
            return;
        }
        // A closed connection's last words are read and let go, so that it stops being ready.
        if (!peer->second.closing) {
            feed(id, chunk.data(), static_cast<std::size_t>(read));
        }
        if (static_cast<std::size_t>(read) < chunk.size()) {
            return;
        }
    }
}

void TcpFront::feed(ConnId id, const char* data, std::size_t size) {
    std::string& partial = m_peers.at(id).partial;
    Packet packet{};
    if (!partial.empty()) {
        const std::size_t taken = std::min(size, kPacketSize - partial.size());
        partial.append(data, taken);
        data += taken;
        size -= taken;
        if (partial.size() < kPacketSize) {
            return;
        }
        std::memcpy(packet.data(), partial.data(), kPacketSize);
        partial = std::string();
        m_engine.receive(id, packet, now());
    }
    for (; size >= kPacketSize; data += kPacketSize, size -= kPacketSize) {
        std::memcpy(packet.data(), data, kPacketSize);
        m_engine.receive(id, packet, now());
    }
    if (size > 0) {
        // The engine may have let the connection go by now; its peer stays until the pump.
        m_peers.at(id).partial.assign(data, size);
    }
}

void TcpFront::drop(ConnId id) {
    m_engine.disconnect(id, now());
    release(id);
}

void TcpFront::release(ConnId id) {
    const auto peer = m_peers.find(id);
    if (peer == m_peers.end()) {
        return;
    }
    m_poll.remove(peer->second.fd);
    ::close(peer->second.fd);
    m_peers.erase(peer);
}

// Sends what waits for the peer; a closed connection goes once it is all out.
void TcpFront::send(ConnId id, Peer& peer) {
    std::size_t sent = 0;
    while (sent < peer.unsent.size()) {
        const ssize_t wrote =
            ::send(peer.fd, peer.unsent.data() + sent, peer.unsent.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && WouldBlock()) {
            break;
        }
        if (wrote <= 0) {
            drop(id);
            return;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    peer.unsent.erase(0, sent);
    if (peer.unsent.empty()) {
        peer.unsent = std::string();
        if (peer.watchingWrites) {
            peer.watchingWrites = false;
            m_poll.watchWrites(peer.fd, id, false);
        }
        if (peer.closing) {
            release(id);
        }
        return;
    }
    if (peer.unsent.size() > kMostUnsent) {
        m_engine.log("connection " + std::to_string(id) + " does not read, closing");
        drop(id);
        return;
    }
    if (!peer.watchingWrites) {
        peer.watchingWrites = true;
        m_poll.watchWrites(peer.fd, id, true);
    }
}

// Hands the engine's packets to the kernel, one call per connection, then lets go of the
// connections the engine closed.
void TcpFront::deliver() {
    const auto outgoing = m_engine.takeOutgoing();
    // Each connection's packets join its queue in the order they were made; after a pass whose
    // answers waited for a commit they are many and interleaved, too many to sort.
    std::vector<ConnId> addressed;
    for (auto run = outgoing.begin(); run != outgoing.end();) {
        const ConnId id = run->first;
        const auto end = std::find_if(run, outgoing.end(),
                                      [id](const auto& entry) { return entry.first != id; });
        const auto peer = m_peers.find(id);
        if (peer != m_peers.end()) {
            for (; run != end; ++run) {
                peer->second.unsent.append(reinterpret_cast<const char*>(run->second.data()),
                                           kPacketSize);
            }
            addressed.push_back(id);
        }
        run = end;
    }
    std::sort(addressed.begin(), addressed.end());
    addressed.erase(std::unique(addressed.begin(), addressed.end()), addressed.end());
    for (const ConnId id : addressed) {
        // An earlier send may have dropped it.
        if (const auto peer = m_peers.find(id); peer != m_peers.end()) {
            send(id, peer->second);
        }
    }
    for (const ConnId id : m_engine.takeClosed()) {
        const auto peer = m_peers.find(id);
        if (peer == m_peers.end()) {
            continue;
        }
        peer->second.closing = true;
        if (peer->second.unsent.empty()) {
            release(id);
        } else {
            QTimer::singleShot(kCloseGraceMs, this, [this, id] { release(id); });
        }
    }
}

// Sends the engine's answers to what it was just told; the tables' turns come from the timer,
// after the event loop has looked at the network again.
void TcpFront::answer() {
    deliver();
    wakeAtNextDeadline();
}

// Runs a short pass of what is due and delivers what it produced.
void TcpFront::pump() {
    deliver();
    m_engine.advance(now(), kTablesPerPass);
    deliver();
    wakeAtNextDeadline();
}

// A keep-alive seldom moves the deadline; the timer is set again only when it does.
void TcpFront::wakeAtNextDeadline() {
    const auto next = m_engine.nextDeadline();
    if (next == m_wakeAt && (m_timer.isActive() || !next)) {
        return;
    }
    m_wakeAt = next;
    if (next) {
        m_timer.start(static_cast<int>(std::clamp<Millis>(*next - now(), 0, kLongestSleepMs)));
    } else {
        m_timer.stop();
    }
}

void TcpFront::shutdown(const QString& notice) {
    m_engine.shutdown(notice.toStdString());
    pump();
    m_server.close();
}

} // namespace quillon::server
