/*
 * Listens on a local socket named after the lobby title, admits only peers that PeerIsSameUser
 * accepts, and exchanges 4-byte little-endian codes. accept connects each admitted socket's
 * readyRead to read, which emits codeReceived once per complete code. send writes a code to each
 * connected child socket of the server. Nothing is received unless listen has succeeded.
 */
#include "lobby_server.h"

#include "qt/lobby_socket_path.h"
#include "qt/peer_credentials.h"

#include <QFile>
#include <QLocalSocket>

namespace corvane {
namespace {
constexpr int kCodeSize = 4;
}

LobbyServer::LobbyServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &LobbyServer::accept);
}

bool LobbyServer::listen(const QString& title) {
    // Refuses before touching the socket path when RuntimeFolderUsable reports the runtime folder
    // unusable.
    if (!quillon::RuntimeFolderUsable()) {
        m_error = QString("运行目录 %1 不可用：它必须是只有本用户能进入的目录")
                      .arg(quillon::RuntimeFolder());
        return false;
    }
    const QString path = quillon::LobbySocketPath(title.toStdString());
    // A socket file left by a lobby that crashed would keep every later lobby out.
    QLocalServer::removeServer(path);
    // Whatever the umask, only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(path))
        return true;
    m_error = m_server.errorString();
    return false;
}

void LobbyServer::send(std::uint32_t code) {
    // Least significant byte first: 771 (0x0303) becomes the bytes 03 03 00 00.
    QByteArray bytes(kCodeSize, '\0');
    for (int i = 0; i < kCodeSize; ++i)
        bytes[i] = static_cast<char>((code >> (8 * i)) & 0xFF);
    // Sockets handed out by nextPendingConnection are children of the QLocalServer, so this finds
    // every accepted socket that has not been deleted; rejected sockets are aborted and fail the
    // state check.
    for (QLocalSocket* socket : m_server.findChildren<QLocalSocket*>())
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->write(bytes);
}

void LobbyServer::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // A peer that fails the same-user check is aborted and scheduled for deletion before any
        // of its data is read.
        if (!quillon::PeerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LobbyServer::read(QLocalSocket* socket) {
    // A partial code stays buffered until four bytes have arrived, and several codes arriving
    // together are emitted one by one.
    while (socket->bytesAvailable() >= kCodeSize) {
        const QByteArray bytes = socket->read(kCodeSize);
        std::uint32_t code = 0;
        for (int i = kCodeSize - 1; i >= 0; --i)
            code = code << 8 | static_cast<std::uint8_t>(bytes[i]);
        emit codeReceived(code);
    }
}

} // namespace corvane
