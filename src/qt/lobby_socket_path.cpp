/*
 * Works out where the lobby socket and lock live and what the socket is called: the runtime folder
 * comes from the environment or is a per-user folder under /tmp, checked with lstat before use,
 * and the socket name is built from the title.
 */
#include "qt/lobby_socket_path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quillon {
namespace {
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kOthersAccess = 0077;
} // namespace

QString RuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty())
        return folder;
    return QStringLiteral("/tmp/quillon-%1").arg(::geteuid());
}

bool RuntimeFolderUsable() {
    if (!qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
        return true;
    const QByteArray path = RuntimeFolder().toLocal8Bit();
    ::mkdir(path.constData(), kPrivateFolder);
    struct stat status {};
    // lstat: a link to a folder is not the folder.
    if (::lstat(path.constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & kOthersAccess) == 0;
}

QString LobbySocketPath(const std::string& title) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name = "lobby-";
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           byte == '.';
        if (plain) {
            name += c;
        } else {
            // Every byte outside letters, digits, '-', '_' and '.' becomes '%' and two upper-case
            // hex digits. A space (0x20) becomes %20, so "My Game" gives lobby-My%20Game.sock.
            // Since '%' is escaped too (as %25), two different titles never share a name.
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
        }
    }
    name += ".sock";
    return RuntimeFolder() + QLatin1Char('/') + QString::fromStdString(name);
}

} // namespace quillon
