#pragma once

#include "platform/socket.h"

#include <QTcpSocket>

namespace quillon {

class QtSocket : public Socket {
public:
    QtSocket();

    void setEvents(Events events) override;
    void connect(const std::string& host, std::uint16_t port) override;
    void close() override;
    void write(std::span<const std::uint8_t> bytes) override;
    bool isConnected() const override;
    bool isClosed() const override;

private:
    QTcpSocket m_socket;
    Events m_events;
    // Aborting a connected socket emits disconnected(); only the peer's close is reported.
    bool m_closingHere = false;
};

} // namespace quillon
