#pragma once

#include "platform/socket.h"
#include "qt/host_lookup.h"
#include "qt/read_watch.h"

#include <memory>
#include <vector>

class QSocketNotifier;

namespace quillon {

// The game connection on a plain non-blocking TCP socket. It needs nothing of Qt Network,
// which would cost the client a dozen libraries at start-up.
class QtSocket : public Socket {
public:
    QtSocket();
    ~QtSocket() override;

    void setEvents(Events events) override;
    void connect(const std::string& host, std::uint16_t port) override;
    void close() override;
    void write(std::span<const std::uint8_t> bytes) override;
    bool isConnected() const override;
    bool isClosed() const override;

private:
    enum class State { Closed, Connecting, Connected };

    void tryAddresses(std::vector<SocketAddress> addresses);
    void tryNextAddress();
    void connectFinished();
    void readable();
    void flush();
    void lost();
    void closeDescriptor();

    Events m_events;
    State m_state = State::Closed;
    int m_descriptor = -1;
    std::unique_ptr<HostLookup> m_lookup;
    std::vector<SocketAddress> m_addresses;
    std::size_t m_nextAddress = 0;
    std::unique_ptr<ReadWatch> m_readWatch;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    // Bytes written while connecting, or that the kernel had no room for yet.
    std::vector<std::uint8_t> m_unsent;
};

} // namespace quillon
