#include "net/tcp_front.h"

#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace quillon::server {

namespace {

// Thousands of players may connect in the same second, after a restart for instance.
constexpr int kListenBacklog = 4096;

} // namespace

TcpFront::TcpFront(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine) {
    m_clock.start();
    m_server.setListenBacklogSize(kListenBacklog);
    // One core stays with the event loop, so tables in play answer during a burst of logins.
    m_passwordPool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    m_engine.setPasswordRunner([this](const PasswordJob& job) {
        m_passwordPool.start([this, job] {
            const PasswordOutcome outcome = RunPasswordJob(job);
            QMetaObject::invokeMethod(
                this,
                [this, outcome] {
                    m_engine.passwordChecked(outcome, now());
                    pump();
                },
                Qt::QueuedConnection);
        });
    });
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TcpFront::pump);
    connect(&m_server, &QTcpServer::newConnection, this, &TcpFront::onNewConnection);
}

// The sockets belong to the listening server, which outlives the maps their signals use.
TcpFront::~TcpFront() {
    m_passwordPool.clear();
    m_passwordPool.waitForDone();
    m_engine.setPasswordRunner({});
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->disconnect(this);
        delete socket;
    }
}

// Starts the engine's clock too: tables added before may already be due.
bool TcpFront::listen(const QHostAddress& address, quint16 port) {
    if (!m_server.listen(address, port)) {
        return false;
    }
    pump();
    return true;
}

void TcpFront::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        const ConnId id = m_nextId++;
        socket->setProperty("conn", QVariant::fromValue<quint64>(id));
        // Each packet is a move somebody waits for; none waits for the next to fill a segment.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_sockets.insert(id, socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket] { onDisconnected(socket); });
        m_engine.connect(id, now(), socket->peerAddress().toString().toStdString());
    }
    pump();
}

// Everything waiting is read at once: a socket whose data is left unread stops reporting more.
// Only the part of a packet still on its way is kept between reads.
void TcpFront::onReadyRead(QTcpSocket* socket) {
    const ConnId id = socket->property("conn").toULongLong();
    const QByteArray data = m_partial.take(id) + socket->readAll();
    qsizetype at = 0;
    Packet packet{};
    while (data.size() - at >= static_cast<qsizetype>(kPacketSize) && m_sockets.contains(id)) {
        std::memcpy(packet.data(), data.constData() + at, kPacketSize);
        at += static_cast<qsizetype>(kPacketSize);
        m_engine.receive(id, packet, now());
    }
    if (at < data.size() && m_sockets.contains(id)) {
        m_partial.insert(id, data.mid(at));
    }
    pump();
}

void TcpFront::onDisconnected(QTcpSocket* socket) {
    const ConnId id = socket->property("conn").toULongLong();
    m_sockets.remove(id);
    m_partial.remove(id);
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
        m_partial.remove(id);
        if (QTcpSocket* socket = m_sockets.take(id)) {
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
