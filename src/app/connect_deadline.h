#pragma once

namespace quillon {

class Client;

// A direct connection still not up after this long is given up: the player is told, and the
// lobby gets the table back as after a refused login, instead of a status line that never moves.
constexpr int kConnectDeadlineMs = 15000;
constexpr const char* kConnectFailedText =
    "连接服务器失败，请确认游戏服务器已启动，然后重新在大厅就座！";

// One shot, armed when a direct connection starts.
void ConnectDeadlineTick(Client& client);

} // namespace quillon
