#pragma once

#include "engine/engine.h"
#include "net/descriptor_server.h"
#include "net/socket_poll.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillon::server {

// Carries bytes between sockets and the engine, runs the engine's password checks on worker
// threads and wakes the engine when its next deadline comes. Everything the game decides
// happens in the engine.
//
// A connection is a bare descriptor in one epoll set: what it keeps between reads is the part
// of a packet still on its way and the bytes the kernel could not take yet, nothing more, so
// that thousands of idle players cost little memory and a keep-alive costs one read.
class TcpFront : public QObject {
    Q_OBJECT
public:
    explicit TcpFront(Engine& engine, QObject* parent = nullptr);
    ~TcpFront() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    // Sends the notice to every table and hands it to the kernel before the sockets close.
    void shutdown(const QString& notice);

private:
    struct Peer {
        int fd = -1;
        std::string partial; // less than a packet
        std::string unsent;  // what the kernel could not take yet
        bool watchingWrites = false;
        bool closing = false;
    };

    void onDescriptor(int fd);
    void onEvents(std::span<const SocketPoll::Event> events);
    void readFrom(ConnId id);
    void feed(ConnId id, const char* data, std::size_t size);
    void drop(ConnId id);
    void release(ConnId id);
    void send(ConnId id, Peer& peer);
    void deliver();
    void answer();
    void pump();
    void wakeAtNextDeadline();
    Millis now() const { return m_clock.elapsed(); }

    Engine& m_engine;
    DescriptorServer m_server;
    SocketPoll m_poll;
    QTimer m_timer;
    std::optional<Millis> m_wakeAt; // what the timer was last set for
    QElapsedTimer m_clock;
    std::unordered_map<ConnId, Peer> m_peers;
    ConnId m_nextId = 1;
    // Password hashing runs here, off the event loop; declared last so that it finishes its
    // jobs before anything they report to is gone.
    QThreadPool m_passwordPool;
};

} // namespace quillon::server
