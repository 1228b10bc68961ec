#include "app/client.h"
#include "lobby/lobby.h"
#include "protocol/handlers.h"
#include "protocol/sysmsg.h"
#include "table/table_reset.h"

namespace quillon {
namespace {

constexpr std::uint8_t kLoginAccepted = 1;
constexpr std::uint8_t kGameStartFailed = 2;
constexpr int kKeepAliveIntervalMs = 5000;

} // namespace

// Type 18. Byte 15: 1 accepted, 2 game start failed, other = verification failed.
void OnLoginReply(Client& client, const Packet& packet) {
    client.TimerKeepAlive->setInterval(kKeepAliveIntervalMs);
    client.TimerKeepAlive->setEnabled(true);
    ResetTable(client);
    client.table.DealCount = 0;
    for (HeldPropPacket& slot : client.net.heldProp)
        slot = HeldPropPacket{};
    client.net.HoldPlayerLeft = false;
    client.net.LoginPending = false;

    const std::uint8_t result = PacketReader(packet).u8(packet_offset::kSubCode);
    if (result == kLoginAccepted) {
        client.net.TableLive = true;
        NotifyLobby(client, kLobbyConnected);
        ClearSysmsg(client, 0);
        ClearSysmsg(client, 1);
        AddSysmsg(client, 0, "连接服务器成功！");
        client.net.g_bCanRecon = true;
        return;
    }
    NotifyLobby(client, kLobbyStartTable);
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0,
              result == kGameStartFailed ? "启动游戏失败，请重新在大厅就座后进入游戏！"
                                         : "验证错误，请重新在大厅就座后进入游戏！");
    RestoreLobby(client);
    client.Terminate();
}

// Type 20: a player's record. The seating issue reads it.
void OnUserInfo(Client&, const Packet&) {}

// Type 21: a player left.
void OnPlayerLeft(Client&, const Packet&) {}

// Type 23: a player pressed ready.
void OnPlayerReady(Client&, const Packet&) {}

} // namespace quillon
