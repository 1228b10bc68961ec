#pragma once

#include <QtGlobal>

namespace quillon {

// Whether the process at the other end of this connected Unix domain socket runs as the same
// user as this one. The lobby and the client hand each other codes that end stays and start
// connections, so each drops a peer that is someone else.
bool PeerIsSameUser(qintptr socketDescriptor);

} // namespace quillon
