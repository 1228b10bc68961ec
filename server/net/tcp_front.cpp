#include "net/tcp_front.h"

#include <QTcpSocket>

#include <algorithm>
#include <cstring>

namespace quillon::server {

namespace {

// A peer that sends faster than we cut packets is not a client; keep memory bounded.
constexpr qsizetype kMaxBuffered = 64 * static_cast<qsizetype>(kPacketSize);

} // namespace

TcpFront::TcpFront(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine) {
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TcpFront::pump);
    connect(&m_server, &QTcpServer::newConnection, this, &TcpFront::onNewConnection);
}

// The sockets belong to the listening server, which outlives the maps their signals use.
TcpFront::~TcpFront() {
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->disconnect(this);
        delete socket;
    }
}

bool TcpFront::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

void TcpFront::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        const ConnId id = m_nextId++;
        socket->setProperty("conn", QVariant::fromValue<quint64>(id));
        m_sockets.insert(id, socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { onDisconnected(socket); });
        m_engine.connect(id, now());
    }
    pump();
}

void TcpFront::onReadyRead(QTcpSocket* socket) {
    const ConnId id = socket->property("conn").toULongLong();
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    while (buffer.size() >= static_cast<qsizetype>(kPacketSize) && m_sockets.contains(id)) {
        Packet packet{};
        std::memcpy(packet.data(), buffer.constData(), kPacketSize);
        buffer.remove(0, static_cast<qsizetype>(kPacketSize));
        m_engine.receive(id, packet, now());
    }
    if (buffer.size() > kMaxBuffered) {
        m_engine.disconnect(id, now());
        socket->abort();
    }
    pump();
}

void TcpFront::onDisconnected(QTcpSocket* socket) {
    const ConnId id = socket->property("conn").toULongLong();
    m_sockets.remove(id);
    m_buffers.remove(socket);
    m_engine.disconnect(id, now());
    socket->deleteLater();
    pump();
}

// Delivers what the engine produced, runs what is due and sleeps until the next deadline.
void TcpFront::pump() {
    m_engine.advance(now());
    for (const auto& [id, packet] : m_engine.takeOutgoing()) {
        if (QTcpSocket* socket = m_sockets.value(id)) {
            socket->write(reinterpret_cast<const char*>(packet.data()),
                          static_cast<qint64>(packet.size()));
        }
    }
    for (const ConnId id : m_engine.takeClosed()) {
        if (QTcpSocket* socket = m_sockets.take(id)) {
            m_buffers.remove(socket);
            socket->disconnectFromHost();
        }
    }
    if (const auto next = m_engine.nextDeadline()) {
        m_timer.start(static_cast<int>(std::clamp<Millis>(*next - now(), 0, 60000)));
    } else {
        m_timer.stop();
    }
}

void TcpFront::shutdown(const QString& notice) {
    m_engine.shutdown(notice.toStdString());
    pump();
    m_server.close();
    // Hand the notices to the kernel now: the event loop may not run much longer.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->flush();
    }
}

} // namespace quillon::server
