#pragma once

#include <QString>

#include <string>

namespace quillon {

// The runtime folder the lobby socket and the instance lock live in: $XDG_RUNTIME_DIR, or
// /tmp/quillon-<uid> when that is unset.
QString RuntimeFolder();

// Whether the runtime folder may hold the lobby socket and the lock. The folder under /tmp is
// created private when missing and used only when it is a real folder of this user that no
// one else can enter: anyone can create names in /tmp, and a folder another user prepared
// would let them answer for the lobby or hold the lock.
bool RuntimeFolderUsable();

// The full path of the Unix domain socket the lobby with this title listens on.
QString LobbySocketPath(const std::string& title);

} // namespace quillon
