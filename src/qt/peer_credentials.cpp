/*
 * Asks the kernel, through SO_PEERCRED, which user runs the socket's peer and compares it with
 * this process's effective user; any failure counts as a stranger.
 */
#include "qt/peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace quillon {

bool PeerIsSameUser(qintptr socketDescriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET,
                                             SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace quillon
