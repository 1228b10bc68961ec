/*
 * Wraps one epoll set in a QSocketNotifier, so the Qt event loop wakes when any registered socket
 * is ready. drain then collects up to 256 events without waiting and passes them to the handler as
 * one span. Each socket is registered with a caller-chosen 64-bit key, which comes back in its
 * events. Write readiness is reported only while watchWrites is on.
 */
#include "net/socket_poll.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <array>

namespace quillon::server {

namespace {

// Events handled per pass of the event loop; the rest stay ready for the next pass, after the
// tables and timers have had their turn.
constexpr int kBatch = 256;

bool Control(int epoll, int operation, int fd, std::uint64_t key, std::uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = key;
    return ::epoll_ctl(epoll, operation, fd, &event) == 0;
}

} // namespace

SocketPoll::SocketPoll(Handler handler)
    : m_epoll(::epoll_create1(EPOLL_CLOEXEC)), m_handler(std::move(handler)) {
    // If epoll_create1 fails, no notifier is made and isOpen reports false, which callers must
    // check before add.
    if (m_epoll < 0) {
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_epoll, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    m_ready.reserve(kBatch);
}

SocketPoll::~SocketPoll() {
    m_notifier.reset();
    if (m_epoll >= 0) {
        ::close(m_epoll);
    }
}

bool SocketPoll::add(int fd, std::uint64_t key) {
    return Control(m_epoll, EPOLL_CTL_ADD, fd, key, EPOLLIN);
}

void SocketPoll::watchWrites(int fd, std::uint64_t key, bool on) {
    Control(m_epoll, EPOLL_CTL_MOD, fd, key, on ? EPOLLIN | EPOLLOUT : EPOLLIN);
}

void SocketPoll::remove(int fd) {
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
}

void SocketPoll::drain() {
    std::array<epoll_event, kBatch> events{};
    // The set is level-triggered and the timeout is zero, so events beyond the batch are reported
    // again on the next activation.
    const int count = ::epoll_wait(m_epoll, events.data(), kBatch, 0);
    m_ready.clear();
    for (int i = 0; i < count; ++i) {
        const epoll_event& event = events[static_cast<std::size_t>(i)];
        m_ready.push_back(Event{.key = event.data.u64,
                                .readable = (event.events & EPOLLIN) != 0,
                                .writable = (event.events & EPOLLOUT) != 0,
                                .broken = (event.events & (EPOLLERR | EPOLLHUP)) != 0});
    }
    if (!m_ready.empty()) {
        m_handler(m_ready);
    }
}

} // namespace quillon::server
