/*
 * Paces the client's own connection attempts with three one-shot timers: a connect deadline, a
 * login reply deadline and a retry after a growing back-off. Each tick first disables its own
 * timer and acts only while OwnsConnectAttempts holds, which leaves reconnection to run its own
 * attempts. Failures are counted per stay, and the player sees at most one message box.
 */
#include "net/connect_attempts.h"

#include "app/client.h"
#include "net/connection.h"
#include "net/pump.h"
#include "platform/dialogs.h"
#include "platform/socket.h"
#include "protocol/sysmsg.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int kFirstBackOffMs = 1000;

// The wait doubles with each failure from one second: failures 1, 2, 3 and 4 give 1000, 2000, 4000
// and 8000 ms, and later failures stay at kLongestBackOffMs. Fail counts the failure before
// calling this, so failed is at least 1 here.
int BackOffMs(int failed) {
    const int doublings = std::min(failed - 1, 3);
    return std::min(kFirstBackOffMs << doublings, kLongestBackOffMs);
}

void Fail(Client& client, const char* message, const char* status, bool tellAtOnce) {
    client.TimerConnectDeadline->setEnabled(false);
    client.TimerLoginReply->setEnabled(false);
    client.net.duties.Login.disable();
    client.net.LoginPending = false;
    StopPump(client);
    client.services.socket.close();
    ConnectAttempts& attempts = client.net.attempts;
    ++attempts.failed;
    // The retry is armed first: the message box below waits for the player.
    client.TimerConnectRetry->setInterval(BackOffMs(attempts.failed));
    client.TimerConnectRetry->setEnabled(true);
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, status);
    // An unanswered login is reported at once. A connection that never came up is reported only
    // from the third failure, and only once until messageShown is cleared.
    if (attempts.messageShown || (!tellAtOnce && attempts.failed < kAttemptsBeforeMessage))
        return;
    attempts.messageShown = true;
    client.services.dialogs.messageBox(message, client.applicationTitle());
}

} // namespace

void EnableLoginDuty(Client& client) {
    client.net.duties.Login.enable();
    client.net.attempts.lobbyTold = false;
}

bool OwnsConnectAttempts(const Client& client) {
    const NetState& net = client.net;
    return !client.terminated() && !net.g_bCanRecon && !client.scene.frmReconnect.loaded();
}

void ConnectAttemptFailed(Client& client) {
    Fail(client, kConnectFailedText, kConnectFailedStatus, false);
}

void ArmLoginReplyDeadline(Client& client) {
    client.TimerConnectDeadline->setEnabled(false);
    // A reconnect request is answered by its own reply, which the reconnection waits for.
    if (OwnsConnectAttempts(client))
        client.TimerLoginReply->setEnabled(true);
}

void StopConnectAttempts(Client& client) {
    client.TimerConnectDeadline->setEnabled(false);
    client.TimerConnectRetry->setEnabled(false);
    client.TimerLoginReply->setEnabled(false);
}

void ConnectDeadlineTick(Client& client) {
    client.TimerConnectDeadline->setEnabled(false);
    // LoginPending means the attempt has reached the login stage, which the login reply deadline
    // judges instead.
    if (OwnsConnectAttempts(client) && !client.services.socket.isConnected() &&
        !client.net.LoginPending)
        ConnectAttemptFailed(client);
}

void ConnectRetryTick(Client& client) {
    client.TimerConnectRetry->setEnabled(false);
    if (!OwnsConnectAttempts(client) || client.services.socket.isConnected())
        return;
    if (client.launch.ProxyType == kProxyDirect)
        StartDirectConnection(client);
    else if (client.launch.ProxyType == kProxySocks5)
        ConnectToSock5Server(client);
}

void LoginReplyDeadlineTick(Client& client) {
    client.TimerLoginReply->setEnabled(false);
    if (OwnsConnectAttempts(client) && client.net.LoginPending)
        Fail(client, kLoginUnansweredText, kLoginUnansweredStatus, true);
}

} // namespace quillon
