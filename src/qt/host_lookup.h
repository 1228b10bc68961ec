#pragma once

#include <sys/socket.h>

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace quillon {

struct SocketAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
};

// Resolves a host name to TCP addresses without blocking the event loop: a numeric address is
// taken at once, a name is looked up on a thread of its own, since a dead name server can hold
// a lookup for many seconds. The answer arrives from the event loop; destroying the lookup
// drops it.
class HostLookup : public QObject {
public:
    using Done = std::function<void(std::vector<SocketAddress>)>;

    HostLookup(const std::string& host, std::uint16_t port, Done done);
    ~HostLookup() override;

private:
    struct Shared;

    void answered();

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Done m_done;
};

} // namespace quillon
