/*
 * Opens the game connection, either directly or through a SOCKS5 proxy, and starts each new stay
 * at a table. The proxy path is a small state machine. SendStage writes each request and moves the
 * stage to its Sent value; TakeProxyReply reads the answer from ProxyReplyBuffer and sends the
 * next request, until the CONNECT reply hands over to the game data and the login. TimerProxyStage
 * or a closing peer ends a stage that gets no answer. A next stay requested while a table is being
 * dropped waits for EndTableDrop.
 */
#include "net/connection.h"

#include "actions/action_buttons.h"
#include "app/client.h"
#include "lobby/lobby.h"
#include "net/connect_attempts.h"
#include "net/pump.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/socket.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {
namespace {

constexpr std::uint8_t kSocksVersion = 5;
constexpr std::uint8_t kAuthVersion = 1;
constexpr std::uint8_t kMethodNone = 0;
constexpr std::uint8_t kMethodPassword = 2;
constexpr std::uint8_t kCommandConnect = 1;
constexpr std::uint8_t kAddressIPv4 = 1;
constexpr std::uint8_t kAddressDomain = 3;
constexpr std::uint8_t kSucceeded = 0;
constexpr int kProxyConnectLimitMs = 15000;
constexpr int kProxyConnectPollMs = 20;

constexpr const char* kProxyRequestFailed = "请求代理失败！";
constexpr const char* kProxyAuthFailed = "代理服务器用户验证失败！";
constexpr const char* kProxyConnectFailed = "通过代理连接主站失败！";
constexpr const char* kProxyUnreachable = "无法连接代理服务器！";
constexpr const char* kProxyConnected = "连接代理服务器成功！";

// The four parts of a dotted IPv4 address, or nothing when it is not one.
std::optional<std::array<std::uint8_t, 4>> DottedAddress(std::string_view host) {
    std::array<std::uint8_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto dot = host.find('.');
        const std::string_view part = i < 3 ? host.substr(0, dot) : host;
        int value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc{} || end != part.data() + part.size() || value < 0 || value > 255 ||
            (i < 3 && dot == std::string_view::npos))
            return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(value);
        if (i < 3)
            host.remove_prefix(dot + 1);
    }
    return parts;
}

// Credentials go out one byte per character, zero-filled to their stored lengths.
void AppendSingleByteText(std::vector<std::uint8_t>& out, std::string_view utf8,
                          std::uint8_t length) {
    std::string bytes = codepage::SingleByteCodes(utf8);
    // Text longer than the stored length is cut and shorter text is padded with zero bytes, so the
    // bytes sent always match the length byte before them.
    bytes.resize(length, '\0');
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Length of a complete CONNECT reply, judged from its address type; 0 while unknown.
std::size_t ConnectReplyLength(const ProxyState& proxy) {
    constexpr std::size_t kFixedPart = 6; // version, reply, reserved, type, port
    // Byte 4 is needed before the length is known, since for a domain it holds the name's length.
    // An IPv4 reply is 10 bytes, a 9-character domain gives 6 + 1 + 9 = 16, and any other type is
    // taken as a 16-byte address, 22 bytes.
    if (proxy.writeIndex < 5)
        return 0;
    switch (proxy.ProxyReplyBuffer[3]) {
    case kAddressIPv4:
        return kFixedPart + 4;
    case kAddressDomain:
        return kFixedPart + 1 + proxy.ProxyReplyBuffer[4];
    default:
        return kFixedPart + 16;
    }
}

std::vector<std::uint8_t> ConnectRequest(const LaunchParameters& launch) {
    constexpr std::size_t kLongestRequest = 7 + 255;
    std::vector<std::uint8_t> request;
    request.reserve(kLongestRequest);
    request.insert(request.end(), {kSocksVersion, kCommandConnect, 0});
    if (const auto address = DottedAddress(launch.ServerHost)) {
        request.push_back(kAddressIPv4);
        request.insert(request.end(), address->begin(), address->end());
    } else {
        // A host name goes to the proxy to resolve; longer names than a byte can count are cut.
        const std::string_view name = std::string_view(launch.ServerHost).substr(0, 255);
        request.push_back(kAddressDomain);
        request.push_back(static_cast<std::uint8_t>(name.size()));
        request.insert(request.end(), name.begin(), name.end());
    }
    const std::uint16_t port = launch.ServerPort;
    // The port goes high byte first: 8080 becomes 31, 144.
    request.push_back(static_cast<std::uint8_t>(port / 256));
    request.push_back(static_cast<std::uint8_t>(port & 255));
    return request;
}

void SendStage(Client& client, ProxyStage stage) {
    ProxyState& proxy = client.proxy;
    // Both indices go back to zero, so the reply to this request starts at byte 0, where
    // TakeProxyReply reads it.
    proxy.writeIndex = proxy.readIndex = 0;
    std::vector<std::uint8_t> request;
    switch (stage) {
    case ProxyStage::GreetingToSend:
        request = {kSocksVersion, 2, kMethodNone, kMethodPassword};
        break;
    case ProxyStage::CredentialsToSend:
        request = {kAuthVersion, client.launch.ProxyUserLength};
        AppendSingleByteText(request, client.launch.ProxyUser, client.launch.ProxyUserLength);
        request.push_back(client.launch.ProxyPasswordLength);
        AppendSingleByteText(request, client.launch.ProxyPassword,
                             client.launch.ProxyPasswordLength);
        break;
    case ProxyStage::ConnectToSend:
        request = ConnectRequest(client.launch);
        break;
    default:
        return;
    }
    client.services.socket.write(request);
    // The enum places each Sent value right after its ToSend value, so adding one turns
    // GreetingToSend into GreetingSent, and likewise for the other stages.
    proxy.stage = static_cast<ProxyStage>(static_cast<std::uint8_t>(stage) + 1);
    client.TimerProxyStage->setEnabled(true);
}

// What the player is told when the stage waiting for this reply fails.
const char* StageFailure(ProxyStage stage) {
    switch (stage) {
    case ProxyStage::GreetingSent:
        return kProxyRequestFailed;
    case ProxyStage::CredentialsSent:
        return kProxyAuthFailed;
    default:
        return kProxyConnectFailed;
    }
}

bool AwaitingProxyReply(const Client& client) {
    const ProxyStage stage = client.proxy.stage;
    return !client.net.GameDataMode &&
           (stage == ProxyStage::GreetingSent || stage == ProxyStage::CredentialsSent ||
            stage == ProxyStage::ConnectSent);
}

// While the client reconnects by itself the give-up notice is the one report: a message box
// per failed attempt would stack up one on another during a single outage.
void FailHandshake(Client& client, const char* message) {
    // Going to Idle first makes AwaitingProxyReply false, so a late timer tick or a closing peer
    // cannot fail the handshake a second time.
    client.proxy.stage = ProxyStage::Idle;
    client.TimerProxyStage->setEnabled(false);
    if (!client.scene.frmReconnect.loaded())
        client.services.dialogs.messageBox(message, client.applicationTitle());
    client.services.socket.close();
}

void HandshakeSucceeded(Client& client, std::span<const std::uint8_t> gameBytes) {
    client.proxy.stage = ProxyStage::Idle;
    client.TimerProxyStage->setEnabled(false);
    // Game data mode ends the handshake: AwaitingProxyReply is false from here on. The login goes
    // out with its reply deadline armed before the pump runs.
    client.net.GameDataMode = true;
    NotifyLobby(client, kLobbyConnected);
    Control& status = client.scene.mainForm.Sysmsg[0];
    status.clearItems();
    status.addItem(kProxyConnected);
    client.services.socket.write(client.LoginBuffer);
    ArmLoginReplyDeadline(client);
    StartPump(client);
    // Bytes the server sent right after the CONNECT reply belong to the game stream and are passed
    // on rather than dropped.
    if (!gameBytes.empty())
        TakeReceivedBytes(client, gameBytes);
}

} // namespace

void StartDirectConnection(Client& client) {
    // The connect deadline and the pump's Login duty take over from here: the deadline fails the
    // attempt if the socket is still down, and the duty sends the login once it is up.
    client.services.socket.connect(client.launch.ServerHost, client.launch.ServerPort);
    client.TimerConnectDeadline->setEnabled(true);
    StartPump(client);
    EnableLoginDuty(client);
}

void ConnectToSock5Server(Client& client) {
    client.net.resetRings();
    // Leaving game data mode lets AwaitingProxyReply hold for the stages ahead, and the rings
    // start empty for the game data that follows the handshake.
    client.net.GameDataMode = false;
    Socket& socket = client.services.socket;
    socket.connect(client.launch.ProxyHost, client.launch.ProxyPort);
    const std::int64_t start = client.services.loop.monotonicMs();
    // A refused connection ends the wait at once; a silent proxy runs into the limit.
    while (!socket.isConnected() && !socket.isClosed() &&
           client.services.loop.monotonicMs() - start < kProxyConnectLimitMs)
        client.services.loop.wait(kProxyConnectPollMs);
    if (!socket.isConnected()) {
        FailHandshake(client, kProxyUnreachable);
        return;
    }
    // LoginPending keeps ConnectDeadlineTick from counting this connection as a failed attempt
    // while the handshake and the login run.
    client.net.LoginPending = true;
    client.proxy.stage = ProxyStage::Idle;
    SendStage(client, ProxyStage::GreetingToSend);
    client.net.duties.Disconnect_Flag.enable();
}

void TakeProxyReply(Client& client, std::span<const std::uint8_t> bytes) {
    ProxyState& proxy = client.proxy;
    for (std::uint8_t byte : bytes) {
        proxy.ProxyReplyBuffer[proxy.writeIndex] = byte;
        proxy.writeIndex = (proxy.writeIndex + 1) % ProxyState::kReplyBufferSize;
        // The buffer holds 1024 bytes per stage. The write index wrapping round to meet the read
        // index means a reply that long arrived, which restores the lobby and ends the client.
        if (proxy.writeIndex == proxy.readIndex) {
            RestoreLobby(client);
            client.Terminate();
            return;
        }
    }
    // A reply is judged by its first two bytes, once both are here.
    if (proxy.writeIndex < 2)
        return;
    const std::uint8_t b0 = proxy.ProxyReplyBuffer[0];
    const std::uint8_t b1 = proxy.ProxyReplyBuffer[1];
    switch (proxy.stage) {
    case ProxyStage::GreetingSent:
        // A proxy that picks no authentication goes straight to CONNECT, one that picks password
        // gets the credentials first, and any other answer fails the handshake.
        if (b0 == kSocksVersion && (b1 == kMethodNone || b1 == kMethodPassword))
            SendStage(client, b1 == kMethodPassword ? ProxyStage::CredentialsToSend
                                                    : ProxyStage::ConnectToSend);
        else
            FailHandshake(client, kProxyRequestFailed);
        break;
    case ProxyStage::CredentialsSent:
        if (b0 == kAuthVersion && b1 == kSucceeded)
            SendStage(client, ProxyStage::ConnectToSend);
        else
            FailHandshake(client, kProxyAuthFailed);
        break;
    case ProxyStage::ConnectSent: {
        if (b0 != kSocksVersion || b1 != kSucceeded) {
            FailHandshake(client, kProxyConnectFailed);
            break;
        }
        // The whole reply is consumed here, so none of it can reach the receive ring.
        const std::size_t length = ConnectReplyLength(proxy);
        // A reply split over several reads waits here; its first two bytes are checked again on
        // each call until the whole length has arrived.
        if (length == 0 || proxy.writeIndex < length)
            break;
        const std::span<const std::uint8_t> rest(proxy.ProxyReplyBuffer.data() + length,
                                                 proxy.writeIndex - length);
        const std::vector<std::uint8_t> gameBytes(rest.begin(), rest.end());
        HandshakeSucceeded(client, gameBytes);
        break;
    }
    default:
        break;
    }
}

void ProxyStageDeadlineTick(Client& client) {
    client.TimerProxyStage->setEnabled(false);
    if (AwaitingProxyReply(client))
        FailHandshake(client, StageFailure(client.proxy.stage));
}

void ProxyPeerClosed(Client& client) {
    if (AwaitingProxyReply(client))
        FailHandshake(client, StageFailure(client.proxy.stage));
}

void RequestNextStay(Client& client) {
    if (client.net.droppingTable)
        client.net.nextStayPending = true;
    else
        StartNextStay(client);
}

void BeginTableDrop(Client& client) {
    client.net.droppingTable = true;
}

void EndTableDrop(Client& client) {
    client.net.droppingTable = false;
    // The pending flag is cleared in every case, and a client terminated during the drop does not
    // start a stay.
    if (!std::exchange(client.net.nextStayPending, false) || client.terminated())
        return;
    StartNextStay(client);
}

void StartNextStay(Client& client) {
    // A reconnection rewrote the login as its request; a new stay logs in afresh.
    if (const auto login = BuildLoginBuffer(client.launch).packet)
        client.LoginBuffer = *login;
    client.net.GameDataMode = true;
    StopConnectAttempts(client);
    // Clearing the attempts restarts the back-off at one second and lets the failure message show
    // again during this stay.
    client.net.attempts = ConnectAttempts{};
    if (client.launch.ProxyType == kProxyDirect) {
        client.net.resetRings();
        if (!client.services.socket.isClosed())
            client.services.socket.close();
        StartDirectConnection(client);
    } else if (client.launch.ProxyType == kProxySocks5) {
        // Through the proxy, HandshakeSucceeded writes the login, so the Login duty stays off.
        client.net.duties.Login.disable();
        ConnectToSock5Server(client);
    }
    // The notice of the stay that ended would, on OK, leave this one.
    client.scene.frmOtherExit.setLoaded(false);
    MainForm& form = client.scene.mainForm;
    // The start button goes back to ready and the clock digits are hidden for every proxy type,
    // including one that opened no connection.
    form.AnNiu[kStartButton].setEnabled(true);
    SetActionButtonPicture(client, kStartButton, kStartButtonReadyPicture);
    form.Time_Img.setVisible(false);
    form.Number.setVisible(false);
}

} // namespace quillon
