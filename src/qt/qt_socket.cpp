/*
 * Runs a non-blocking TCP client on plain descriptors. connect starts a host lookup, and the
 * addresses found are tried in turn until one connects. A write notifier first reports when a
 * pending connect completes and later when queued bytes can be flushed; once connected, a read
 * watch delivers incoming data. The state moves from Connecting to Connected to Closed. Writes
 * made while connecting are queued and sent once the connection is up, and any send or receive
 * failure closes everything and reports peerClosed.
 */
#include "qt/qt_socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>

namespace quillon {

namespace {
constexpr std::size_t kReadChunk = 64 * 1024;
} // namespace

QtSocket::QtSocket() = default;

QtSocket::~QtSocket() {
    close();
}

void QtSocket::setEvents(Events events) {
    m_events = std::move(events);
}

void QtSocket::connect(const std::string& host, std::uint16_t port) {
    // Closing first drops any lookup, descriptor and queued bytes left from an earlier connection,
    // so a reconnect starts clean.
    close();
    m_state = State::Connecting;
    // Until the lookup answers, the state stays Connecting, so write only queues bytes.
    m_lookup = std::make_unique<HostLookup>(
        host, port, [this](std::vector<SocketAddress> found) { tryAddresses(std::move(found)); });
}

void QtSocket::tryAddresses(std::vector<SocketAddress> addresses) {
    m_lookup.reset();
    m_addresses = std::move(addresses);
    m_nextAddress = 0;
    tryNextAddress();
}

void QtSocket::tryNextAddress() {
    // Each attempt starts from a fresh descriptor; the previous descriptor and its watchers are
    // released.
    closeDescriptor();
    // An empty address list, or one where every connect fails, leaves the socket Closed without
    // calling any event.
    while (m_nextAddress < m_addresses.size()) {
        // The index moves on before the attempt, so the retry from connectFinished goes on with
        // the following address.
        const SocketAddress& address = m_addresses[m_nextAddress++];
        m_descriptor = ::socket(address.address.ss_family,
                                SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
        if (m_descriptor < 0)
            continue;
        // Nagle's algorithm is switched off so that small writes go out at once; a failure to set
        // the option is ignored.
        const int on = 1;
        ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A non-blocking connect usually returns EINPROGRESS; the descriptor then becomes writable
        // when the attempt ends, whether it succeeded or not.
        if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address.address),
                      address.length) == 0 ||
            errno == EINPROGRESS) {
            m_writeNotifier =
                std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Write);
            QObject::connect(m_writeNotifier.get(), &QSocketNotifier::activated,
                             [this] { m_state == State::Connected ? flush() : connectFinished(); });
            return;
        }
        closeDescriptor();
    }
    // Every address refused: the socket is closed, as a refused connection leaves it.
    m_state = State::Closed;
}

void QtSocket::connectFinished() {
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR holds the outcome of the non-blocking connect; a refused address moves on to the
    // next one.
    if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        tryNextAddress();
        return;
    }
    m_state = State::Connected;
    m_readWatch = std::make_unique<ReadWatch>(m_descriptor, [this] { readable(); });
    // Bytes written while connecting go out now, and flush disables the write notifier once the
    // queue is empty, so it stops firing.
    flush();
    if (m_events.connected)
        m_events.connected();
}

void QtSocket::readable() {
    std::array<std::uint8_t, kReadChunk> buffer;
    for (;;) {
        const ssize_t got = ::recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (got > 0) {
            // The descriptor is remembered so that a reconnect made by the handler, which opens a
            // new descriptor, is noticed.
            const int descriptor = m_descriptor;
            if (m_events.dataArrived)
                m_events.dataArrived({buffer.data(), static_cast<std::size_t>(got)});
            // The handler may have closed or reconnected this socket.
            if (m_descriptor != descriptor || m_state != State::Connected)
                return;
            continue;
        }
        // The socket is drained for now; the read watch calls again when more data arrives.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 means the peer closed; any other error is handled the same way.
        lost();
        return;
    }
}

void QtSocket::write(std::span<const std::uint8_t> bytes) {
    // Bytes written after a close are discarded.
    if (m_state == State::Closed)
        return;
    m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
    // While Connecting, bytes only queue up; connectFinished flushes them.
    if (m_state == State::Connected)
        flush();
}

void QtSocket::flush() {
    std::size_t sent = 0;
    while (sent < m_unsent.size()) {
        const ssize_t done =
            ::send(m_descriptor, m_unsent.data() + sent, m_unsent.size() - sent, MSG_NOSIGNAL);
        if (done > 0) {
            sent += static_cast<std::size_t>(done);
            continue;
        }
        if (done < 0 && errno == EINTR)
            continue;
        // When the kernel buffer is full, the rest stays queued and the write notifier, left
        // enabled, picks up again once there is room.
        if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        lost();
        return;
    }
    // Only what was accepted is removed: with 100 bytes queued and 60 sent, the last 40 stay at
    // the front.
    m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<std::ptrdiff_t>(sent));
    m_writeNotifier->setEnabled(!m_unsent.empty());
}

void QtSocket::lost() {
    // The socket is closed before the event fires, so the handler sees it closed and may reconnect
    // at once.
    close();
    if (m_events.peerClosed)
        m_events.peerClosed();
}

void QtSocket::close() {
    m_lookup.reset();
    closeDescriptor();
    m_unsent.clear();
    m_addresses.clear();
    m_state = State::Closed;
}

void QtSocket::closeDescriptor() {
    // A watch or notifier may be dropped from inside its own call; Qt's socket engines do the
    // same.
    m_readWatch.reset();
    m_writeNotifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

bool QtSocket::isConnected() const {
    return m_state == State::Connected;
}

bool QtSocket::isClosed() const {
    return m_state == State::Closed;
}

} // namespace quillon
