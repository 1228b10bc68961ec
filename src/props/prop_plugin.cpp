#include "props/prop_plugin.h"

#include "app/client.h"
#include "net/send_queue.h"
#include "platform/codepage.h"
#include "platform/plugin_host.h"
#include "platform/process.h"
#include "props/prop_component.h"
#include "protocol/sysmsg.h"

#include <algorithm>
#include <vector>

namespace quillon {
namespace {

constexpr const char* kPluginFile = "/plugin/tools/libPropDll.so";
constexpr const char* kClassName = "PropClient.PropDll";
constexpr const char* kAgreedCode = "QLPRP";
constexpr int kFullSizeLayout = 1;
constexpr int kReducedLayout = 2;
// A misbehaving component cannot stall the pump with an endless command list.
constexpr int kMaxCommandsPerTick = 64;
// The table kind of `rec_state`: on at every deal, off once the stay at the table is over.
constexpr std::int16_t kTableState = 2;
constexpr std::size_t kTickerCharacters = 45;

enum CommandKind { ShowMessage = 0, ShowEffect = 1, SendMessage = 2 };

// The two ticker lines take prop messages in turn: the first free line, then scrolling.
void ShowInTicker(Client& client, const std::string& text) {
    MainForm& form = client.scene.mainForm;
    const std::string line = codepage::FirstCharacters(text, kTickerCharacters);
    if (form.Sysmsg[1].items().empty()) {
        AddSysmsg(client, form.Sysmsg[0].items().empty() ? 0 : 1, line);
        return;
    }
    const std::string previous = form.Sysmsg[1].items().back();
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, previous);
    ClearSysmsg(client, 1);
    AddSysmsg(client, 1, line);
}

} // namespace

void StartPropPlugin(Client& client) {
    PropPlugin& props = client.props;
    if (props.disabled || props.Prop_GameDllState != PropState::NotStarted || props.component)
        return;
    const std::string path = client.services.process.programFolder() + kPluginFile;
    if (!client.services.plugins.fileExists(path))
        return;
    props.Prop_GameDllState = PropState::Starting;
    props.component = client.services.plugins.createComponent(path, kClassName);
    if (!props.component)
        return;
    std::string account = client.launch.AccountName;
    std::string password = client.launch.AccountPassword;
    int scaleFlag = client.table.LayoutScaleX < 1.0F ? kReducedLayout : kFullSizeLayout;
    int reserved = client.launch.Reserved;
    if (!props.component->Initdll(account, password, "DLL", 0, kAgreedCode, scaleFlag, reserved)) {
        props.component.reset();
        props.Prop_GameDllState = PropState::NotStarted;
        return;
    }
    ChestData& chests = props.chests;
    const bool hasChests = props.component->GetBaoInfo(
        chests.closedPicture, chests.openPicture, chests.places, chests.sizes, chests.openingPlaces,
        chests.finalPlaces, chests.labelPlace, chests.openingInterval, chests.openingTicks);
    props.Prop_GameDllState = hasChests ? PropState::RunningWithChests : PropState::Running;
}

bool ForwardToPlugin(Client& client, const Packet& packet) {
    if (!client.props.active())
        return false;
    PropMessage copy = packet;
    client.props.component->Rec_MSG(copy);
    return true;
}

void RunPropCommands(Client& client) {
    if (!client.props.active())
        return;
    const int pending = std::min(client.props.component->CheckSendBuff(), kMaxCommandsPerTick);
    for (int i = 0; i < pending && client.props.active(); ++i) {
        std::string picture;
        std::string text;
        PropMessage message{};
        std::int32_t kind = -1;
        std::vector<std::int32_t> first;
        std::vector<std::int32_t> second;
        client.props.component->GetSendBuff(picture, text, message, kind, first, second);
        switch (kind) {
        case ShowMessage:
            ShowInTicker(client, text);
            break;
        case SendMessage:
            QueuePacket(client, message);
            break;
        default:
            // Effects, avatar clicks, key presses and hovers act on the table's displays.
            break;
        }
    }
}

void TellPluginStayEnded(Client& client) {
    if (client.props.loaded())
        client.props.component->rec_state(kTableState, false, 0);
}

void ShutDownPropPlugin(Client& client) {
    PropPlugin& props = client.props;
    if (props.component) {
        std::int16_t value = 0;
        props.component->InitExit(value);
    }
    props.component.reset();
    props.Prop_GameDllState = PropState::NotStarted;
}

} // namespace quillon
