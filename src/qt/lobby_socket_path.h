#pragma once

#include <QString>

#include <string>

namespace quillon {

// The runtime folder the lobby socket and the instance lock live in: $XDG_RUNTIME_DIR, or /tmp.
QString RuntimeFolder();

// The full path of the Unix domain socket the lobby with this title listens on.
QString LobbySocketPath(const std::string& title);

} // namespace quillon
