#include "qt/lobby_socket_path.h"

#include <QDir>

namespace quillon {

QString RuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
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
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
        }
    }
    name += ".sock";
    return RuntimeFolder() + QLatin1Char('/') + QString::fromStdString(name);
}

} // namespace quillon
