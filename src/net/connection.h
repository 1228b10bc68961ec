#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quillon {

class Client;

// The SOCKS5 handshake's progress (`ProxyStage`).
enum class ProxyStage : std::uint8_t {
    Idle = 0,
    GreetingToSend = 1,
    GreetingSent = 2,
    CredentialsToSend = 3,
    CredentialsSent = 4,
    ConnectToSend = 5,
    ConnectSent = 6,
};

struct ProxyState {
    static constexpr std::size_t kReplyBufferSize = 1024;
    ProxyStage stage = ProxyStage::Idle;
    std::array<std::uint8_t, kReplyBufferSize> ProxyReplyBuffer{};
    std::size_t writeIndex = 0;
    std::size_t readIndex = 0;
};

// Connects straight to the game server; the pump's Login duty sends the login once it is up.
void StartDirectConnection(Client& client);
// Opens the game connection through the SOCKS5 proxy; returns once the greeting is sent.
void ConnectToSock5Server(Client& client);
// Bytes that arrive while the proxy handshake runs.
void TakeProxyReply(Client& client, std::span<const std::uint8_t> bytes);
// A proxy that has not answered the request of its stage within this time has failed it.
constexpr int kProxyStageDeadlineMs = 10000;
void ProxyStageDeadlineTick(Client& client);
// The proxy closed the connection while the client waited for one of its replies.
void ProxyPeerClosed(Client& client);
// The lobby starts the next stay at a table with the same launch parameters.
void StartNextStay(Client& client);
// Lobby code 22: the next stay starts now, or once a table being dropped is gone. The drop
// closes the socket and empties the rings after its waits, and would cut a connection opened
// during them.
void RequestNextStay(Client& client);
void BeginTableDrop(Client& client);
void EndTableDrop(Client& client);

} // namespace quillon
