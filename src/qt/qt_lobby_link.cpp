/*
 * Connects to a lobby over a non-blocking Unix domain socket and exchanges 32-bit codes, each sent
 * as four little-endian bytes. find reuses a live connection to the same path; otherwise it drops
 * the old one, checks the runtime folder and reconnects, and connectTo rejects a peer of another
 * user. A read watch calls readCodes, which drains the socket, keeps any partial code in m_pending
 * and passes whole codes to the handler. Any failure closes the descriptor, so the next post or
 * find reconnects.
 */
#include "qt/qt_lobby_link.h"

#include "qt/lobby_socket_path.h"
#include "qt/peer_credentials.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>

namespace quillon {

namespace {
constexpr std::size_t kCodeBytes = 4;
} // namespace

QtLobbyLink::QtLobbyLink() = default;

QtLobbyLink::~QtLobbyLink() {
    drop();
}

bool QtLobbyLink::find(const std::string& title) {
    const QString path = LobbySocketPath(title);
    // With the same path and an open descriptor there is nothing to do, so repeated posts share
    // one connection.
    if (path == m_path && m_descriptor >= 0)
        return true;
    drop();
    m_path = path;
    return RuntimeFolderUsable() && connectTo(path);
}

bool QtLobbyLink::connectTo(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The zeroed address keeps a terminating zero only if the name is shorter than sun_path, so a
    // longer path is refused rather than cut off.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    m_descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A local connection is made or refused at once; a lobby too busy to accept counts as gone.
    if (m_descriptor < 0 ||
        ::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !PeerIsSameUser(m_descriptor)) {
        drop();
        return false;
    }
    m_watch = std::make_unique<ReadWatch>(m_descriptor, [this] { readCodes(); });
    return true;
}

void QtLobbyLink::post(const std::string& title, std::uint32_t code) {
    if (!find(title))
        return;
    // The least significant byte goes first: code 0x01020304 goes out as 04 03 02 01.
    const std::array<unsigned char, kCodeBytes> bytes = {
        static_cast<unsigned char>(code & 0xFF), static_cast<unsigned char>((code >> 8) & 0xFF),
        static_cast<unsigned char>((code >> 16) & 0xFF),
        static_cast<unsigned char>((code >> 24) & 0xFF)};
    // A short or failed send drops the connection, and the code is not sent again.
    if (::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(bytes.size()))
        drop();
}

void QtLobbyLink::setCodeHandler(std::function<void(std::uint32_t)> handler) {
    m_handler = std::move(handler);
}

void QtLobbyLink::readCodes() {
    std::array<unsigned char, 256> buffer;
    ssize_t got = 0;
    while ((got = ::recv(m_descriptor, buffer.data(), buffer.size(), 0)) > 0)
        m_pending.insert(m_pending.end(), buffer.begin(), buffer.begin() + got);
    // The loop ends on 0, meaning the peer closed, or on an error; only would-block and interrupt
    // leave the connection open.
    const bool gone = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    std::vector<std::uint32_t> codes;
    std::size_t at = 0;
    // Six pending bytes yield one code and leave two for the next read.
    for (; m_pending.size() - at >= kCodeBytes; at += kCodeBytes)
        codes.push_back(m_pending[at] | m_pending[at + 1] << 8 | m_pending[at + 2] << 16 |
                        static_cast<std::uint32_t>(m_pending[at + 3]) << 24);
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(at));
    // The drop comes after decoding because drop clears m_pending, and before the handlers run so
    // that a post from a handler sees the link gone and reconnects.
    if (gone)
        drop();
    // A handler may post, and so reconnect, before the next code.
    for (const std::uint32_t code : codes)
        if (m_handler)
            m_handler(code);
}

void QtLobbyLink::drop() {
    m_watch.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    // A half-received code belongs to the dropped connection.
    m_pending.clear();
}

} // namespace quillon
