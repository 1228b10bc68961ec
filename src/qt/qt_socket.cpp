#include "qt/qt_socket.h"

namespace quillon {

QtSocket::QtSocket() {
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
        const QByteArray bytes = m_socket.readAll();
        if (m_events.dataArrived && !bytes.isEmpty())
            m_events.dataArrived({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())});
    });
    QObject::connect(&m_socket, &QTcpSocket::connected, [this] {
        if (m_events.connected)
            m_events.connected();
    });
    QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] {
        if (!m_closingHere && m_events.peerClosed)
            m_events.peerClosed();
    });
}

void QtSocket::setEvents(Events events) {
    m_events = std::move(events);
}

void QtSocket::connect(const std::string& host, std::uint16_t port) {
    close();
    m_socket.connectToHost(QString::fromStdString(host), port);
}

void QtSocket::close() {
    m_closingHere = true;
    m_socket.abort();
    m_closingHere = false;
}

void QtSocket::write(std::span<const std::uint8_t> bytes) {
    m_socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    m_socket.flush();
}

bool QtSocket::isConnected() const {
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool QtSocket::isClosed() const {
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

} // namespace quillon
