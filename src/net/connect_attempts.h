#pragma once

namespace quillon {

class Client;

// A direct connection not up after this long is one failed attempt.
constexpr int kConnectAttemptMs = 4000;
// A server that took the connection but has not answered the login after this long.
constexpr int kLoginReplyDeadlineMs = 15000;
// Failed attempts before the player is told; later ones retry without a word.
constexpr int kAttemptsBeforeMessage = 3;
// The wait before a retry doubles from one second up to this.
constexpr int kLongestBackOffMs = 8000;

// The message box once, and the shorter line the status list keeps showing.
constexpr const char* kConnectFailedText =
    "连接服务器失败，请确认游戏服务器已启动。客户端会继续自动重试。";
constexpr const char* kConnectFailedStatus = "连接服务器失败，正在重试...";
constexpr const char* kLoginUnansweredText = "服务器没有回应登录。客户端会继续自动重试。";
constexpr const char* kLoginUnansweredStatus = "服务器未回应登录，正在重试...";

// How the connection attempts of one stay at a table went.
struct ConnectAttempts {
    int failed = 0;
    bool messageShown = false;
    // Code 22 went to the lobby for the attempt under way.
    bool lobbyTold = false;
};

// Enables the Login duty for a fresh attempt.
void EnableLoginDuty(Client& client);
// Whether the client itself looks after a connection that did not come up; the reconnection
// makes its own attempts.
bool OwnsConnectAttempts(const Client& client);
// Closes the socket and retries after a back-off; the player is told after a few failures.
void ConnectAttemptFailed(Client& client);
// The login went out; the server has a while to answer it.
void ArmLoginReplyDeadline(Client& client);
// Stops every retry and deadline: the stay at the table is over.
void StopConnectAttempts(Client& client);

void ConnectDeadlineTick(Client& client);
void ConnectRetryTick(Client& client);
void LoginReplyDeadlineTick(Client& client);

} // namespace quillon
