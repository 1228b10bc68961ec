#pragma once

#include <QTcpServer>

#include <functional>

namespace quillon::server {

// A listening socket that hands over each accepted connection as a bare descriptor, for the
// front to carry without a socket object per connection.
class DescriptorServer : public QTcpServer {
public:
    using Handler = std::function<void(int fd)>;
    explicit DescriptorServer(Handler handler) : m_handler(std::move(handler)) {}

protected:
    void incomingConnection(qintptr fd) override { m_handler(static_cast<int>(fd)); }

private:
    Handler m_handler;
};

} // namespace quillon::server
