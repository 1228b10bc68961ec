#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace quillon {

// The TCP client socket to the game server (or to the SOCKS5 proxy in front of it).
class Socket {
public:
    struct Events {
        std::function<void(std::span<const std::uint8_t>)> dataArrived;
        std::function<void()> connected;
        std::function<void()> peerClosed;
    };

    virtual ~Socket() = default;
    virtual void setEvents(Events events) = 0;
    virtual void connect(const std::string& host, std::uint16_t port) = 0;
    virtual void close() = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual bool isConnected() const = 0;
    virtual bool isClosed() const = 0;
};

} // namespace quillon
