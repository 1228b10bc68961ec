#pragma once

#include "engine/engine.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>

class QTcpSocket;

namespace quillon::server {

// Carries bytes between sockets and the engine, runs the engine's password checks on worker
// threads and wakes the engine when its next deadline comes. Everything the game decides
// happens in the engine.
class TcpFront : public QObject {
    Q_OBJECT
public:
    explicit TcpFront(Engine& engine, QObject* parent = nullptr);
    ~TcpFront() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    // Sends the notice to every table and flushes it before the sockets close.
    void shutdown(const QString& notice);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onDisconnected(QTcpSocket* socket);
    void pump();
    Millis now() const { return m_clock.elapsed(); }

    Engine& m_engine;
    QTcpServer m_server;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QHash<ConnId, QTcpSocket*> m_sockets;
    QHash<ConnId, QByteArray> m_partial; // less than a packet, for the few that have one
    ConnId m_nextId = 1;
    // Password hashing runs here, off the event loop; declared last so that it finishes its
    // jobs before anything they report to is gone.
    QThreadPool m_passwordPool;
};

} // namespace quillon::server
