/*
 * Turns a host and port into TCP addresses and hands them to a handler from the event loop, never
 * from inside the constructor. A numeric host is parsed at once and answered through a zero-delay
 * timer. A name is resolved on a detached thread that stores the result in Shared under its mutex
 * and writes to an eventfd. A socket notifier on that descriptor then calls answered(), which
 * takes the addresses and calls the handler once. Shared is held by shared pointer, so the thread
 * can finish after the lookup is gone; the lookup's notifier and timer go with it, so no answer
 * arrives.
 */
#include "qt/host_lookup.h"

#include <netdb.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include <cstring>
#include <mutex>
#include <thread>

namespace quillon {

namespace {

// A failed getaddrinfo gives an empty list; an entry longer than sockaddr_storage is skipped
// rather than cut short.
std::vector<SocketAddress> Resolve(const std::string& host, std::uint16_t port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    std::vector<SocketAddress> addresses;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress address;
        if (entry->ai_addrlen > sizeof address.address)
            continue;
        std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        addresses.push_back(address);
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

// Shared with the lookup thread, which may outlive the lookup object.
struct HostLookup::Shared {
    const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::mutex mutex;
    std::vector<SocketAddress> addresses;

    ~Shared() {
        if (wakeUp >= 0)
            ::close(wakeUp);
    }
};

HostLookup::HostLookup(const std::string& host, std::uint16_t port, Done done)
    : m_done(std::move(done)) {
    std::vector<SocketAddress> numeric = Resolve(host, port, AI_NUMERICHOST);
    m_shared = std::make_shared<Shared>();
    // Without an eventfd there is no way to wake the event loop, so a name is not looked up and
    // the handler gets whatever the numeric parse found, possibly nothing.
    if (!numeric.empty() || m_shared->wakeUp < 0) {
        m_shared->addresses = std::move(numeric);
        QTimer::singleShot(0, this, &HostLookup::answered);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_shared->wakeUp, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, &HostLookup::answered);
    // The thread copies the host, port and Shared pointer and never touches this object.
    std::thread([shared = m_shared, host, port] {
        std::vector<SocketAddress> addresses = Resolve(host, port, AI_ADDRCONFIG);
        const std::lock_guard lock(shared->mutex);
        shared->addresses = std::move(addresses);
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(shared->wakeUp, &one, sizeof one);
    }).detach();
}

HostLookup::~HostLookup() = default;

void HostLookup::answered() {
    // The eventfd is never read, so it stays readable; disabling the notifier keeps it from firing
    // again.
    if (m_notifier)
        m_notifier->setEnabled(false);
    std::vector<SocketAddress> addresses;
    {
        const std::lock_guard lock(m_shared->mutex);
        addresses = std::move(m_shared->addresses);
    }
    // The handler may destroy this lookup; nothing of it is touched afterwards.
    Done done = std::move(m_done);
    done(std::move(addresses));
}

} // namespace quillon
