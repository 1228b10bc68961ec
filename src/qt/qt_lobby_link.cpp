#include "qt/qt_lobby_link.h"

#include "qt/lobby_socket_path.h"
#include "qt/peer_credentials.h"

namespace quillon {

namespace {
constexpr int kConnectTimeoutMs = 500;
constexpr qsizetype kCodeBytes = 4;
} // namespace

QtLobbyLink::QtLobbyLink() {
    QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] { readCodes(); });
}

bool QtLobbyLink::find(const std::string& title) {
    const QString path = LobbySocketPath(title);
    if (path == m_path && m_socket.state() == QLocalSocket::ConnectedState)
        return true;
    m_socket.abort();
    // A half-received code belongs to the dropped connection.
    m_pending.clear();
    m_path = path;
    if (!RuntimeFolderUsable())
        return false;
    m_socket.connectToServer(path);
    if (!m_socket.waitForConnected(kConnectTimeoutMs))
        return false;
    if (PeerIsSameUser(m_socket.socketDescriptor()))
        return true;
    m_socket.abort();
    return false;
}

void QtLobbyLink::post(const std::string& title, std::uint32_t code) {
    if (!find(title))
        return;
    const char bytes[kCodeBytes] = {
        static_cast<char>(code & 0xFF), static_cast<char>((code >> 8) & 0xFF),
        static_cast<char>((code >> 16) & 0xFF), static_cast<char>((code >> 24) & 0xFF)};
    m_socket.write(bytes, kCodeBytes);
    m_socket.flush();
}

void QtLobbyLink::setCodeHandler(std::function<void(std::uint32_t)> handler) {
    m_handler = std::move(handler);
}

void QtLobbyLink::readCodes() {
    m_pending += m_socket.readAll();
    while (m_pending.size() >= kCodeBytes) {
        const auto byte = [this](int i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(m_pending[i]));
        };
        const std::uint32_t code = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        m_pending.remove(0, kCodeBytes);
        if (m_handler)
            m_handler(code);
    }
}

} // namespace quillon
