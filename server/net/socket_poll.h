#pragma once

#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace quillon::server {

// Thousands of connections watched through one epoll set, which the event loop watches as one
// descriptor: a pass of the loop costs what is ready, not what is connected, and a connection
// costs no notifier object of its own.
class SocketPoll {
public:
    struct Event {
        std::uint64_t key = 0;
        bool readable = false;
        bool writable = false;
        bool broken = false;
    };
    using Handler = std::function<void(std::span<const Event>)>;

    explicit SocketPoll(Handler handler);
    ~SocketPoll();
    SocketPoll(const SocketPoll&) = delete;
    SocketPoll& operator=(const SocketPoll&) = delete;

    bool isOpen() const { return m_epoll >= 0; }
    bool add(int fd, std::uint64_t key);
    // Also reports when `fd` can take more bytes, while some wait to be sent.
    void watchWrites(int fd, std::uint64_t key, bool on);
    void remove(int fd);

private:
    void drain();

    int m_epoll;
    Handler m_handler;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<Event> m_ready;
};

} // namespace quillon::server
