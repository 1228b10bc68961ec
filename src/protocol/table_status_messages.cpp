#include "app/client.h"
#include "lobby/lobby.h"
#include "props/prop_component.h"
#include "props/prop_plugin.h"
#include "protocol/handlers.h"
#include "protocol/sysmsg.h"

namespace quillon {
namespace {

constexpr std::uint8_t kReconnectAccepted = 1;
constexpr int kConnectionState = 3;

} // namespace

// Type 16. Byte 15: 0 waiting for the hand, 1 and 2 waiting over, other = lack of coins.
void OnTableStatus(Client& client, const Packet&) {
    client.net.duties.ContinueClock.disable();
}

// Type 22: a notice text; the client leaves the table.
void OnServerNotice(Client& client, const Packet&) {
    client.net.duties.ContinueClock.disable();
}

// Type 29. Byte 15: 1 = the seat is ours again.
void OnReconnectReply(Client& client, const Packet& packet) {
    if (PacketReader(packet).u8(packet_offset::kSubCode) == kReconnectAccepted) {
        client.net.TableLive = true;
        client.net.Reconnected = true;
        ClearSysmsg(client, 0);
        ClearSysmsg(client, 1);
        AddSysmsg(client, 0, "正在重连服务器，请等待...！");
        if (client.props.active())
            client.props.component->rec_state(kConnectionState, true, 0);
        return;
    }
    if (client.props.active())
        ShutDownPropPlugin(client);
    OtherExitForm& notice = client.scene.frmOtherExit;
    if (client.scene.mainForm.windowState() != WindowState::Minimised) {
        notice.Label1.setCaption("重连服务器失败，退出后请重新入座！");
        notice.centreOver(client.scene.mainForm);
        notice.setTopmost(true);
        notice.setVisible(true);
    }
    RestoreLobby(client);
    client.Terminate();
}

} // namespace quillon
