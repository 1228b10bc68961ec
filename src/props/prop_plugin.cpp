/*
 * Loads the prop plug-in library, initialises it and carries the traffic between it and the
 * client. `StartPropPlugin` creates the component, then calls `Initdll` and `GetBaoInfo`, and
 * records the outcome in `Prop_GameDllState`. Packets go in through `ForwardToPlugin`; on each
 * pump tick `RunPropCommands` asks `CheckSendBuff` how many commands are pending, fetches each
 * with `GetSendBuff` and acts on it through `RunCommand`. Both work only while `active()` holds,
 * meaning the state is positive and a component exists. `ShutDownPropPlugin` releases held chest
 * results, calls `InitExit` and clears what the plug-in showed.
 */
#include "props/prop_plugin.h"

#include "app/client.h"
#include "net/send_queue.h"
#include "platform/codepage.h"
#include "platform/plugin_host.h"
#include "platform/process.h"
#include "props/chest_sequence.h"
#include "props/prop_component.h"
#include "props/prop_display.h"

#include <algorithm>
#include <charconv>
#include <optional>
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
// Avatars a command may click (1..3) or point at (0..3).
constexpr int kFirstClickableAvatar = 1;
constexpr int kLastAvatar = 3;

enum CommandKind {
    ShowMessage = 0,
    ShowEffect = 1,
    SendMessage = 2,
    ClickAvatar = 3,
    PressKey = 4,
    PointAtAvatar = 5
};

// Only a whole decimal integer is accepted: "2" gives 2, while "2a", "" or a number too large for
// int give no value.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The command acts as the user would on the avatar, so whatever the table does for the user
// happens for the plug-in too.
void ActOnAvatar(Client& client, const std::string& text, int lowest, PointerAction action) {
    const std::optional<int> avatar = Number(text);
    // Text that is not a number, or that lies outside `lowest`..3, is dropped.
    if (!avatar || *avatar < lowest || *avatar > kLastAvatar)
        return;
    // The event goes through the input router as one on the control named `Tou(n)`: text "2"
    // becomes `Tou(2)`. A move carries no button; a click uses the left one.
    client.input.pointer(
        client, client.scene.mainForm.name(), "Tou(" + std::to_string(*avatar) + ")",
        {.action = action,
         .button = action == PointerAction::Click ? MouseButton::Left : MouseButton::None});
}

void RunCommand(Client& client, std::int32_t kind, const std::string& text,
                const PropMessage& message, const std::vector<std::int32_t>& first,
                const std::vector<std::int32_t>& second) {
    switch (kind) {
    case ShowMessage:
        ShowPropMessage(client, text);
        break;
    case ShowEffect:
        ShowPropBanner(client, text, first, second);
        break;
    case SendMessage:
        QueuePacket(client, message);
        break;
    case ClickAvatar:
        ActOnAvatar(client, text, kFirstClickableAvatar, PointerAction::Click);
        break;
    case PressKey:
        if (const std::optional<int> key = Number(text))
            client.input.key(client, client.scene.mainForm.name(), *key, 0);
        break;
    case PointAtAvatar:
        ActOnAvatar(client, text, kLocalPosition, PointerAction::Move);
        break;
    // Unknown kinds, including the -1 left in place when `GetSendBuff` sets no kind, do nothing.
    default:
        break;
    }
}

} // namespace

void StartPropPlugin(Client& client) {
    PropPlugin& props = client.props;
    // Starts only once: a disabled plug-in, an existing component, or any state other than
    // NotStarted returns at once.
    if (props.disabled || props.Prop_GameDllState != PropState::NotStarted || props.component)
        return;
    const std::string path = client.services.process.programFolder() + kPluginFile;
    if (!client.services.plugins.fileExists(path))
        return;
    // Starting is set before creation; if creation fails the state stays Starting, so later calls
    // do not try again.
    props.Prop_GameDllState = PropState::Starting;
    props.component = client.services.plugins.createComponent(path, kClassName);
    if (!props.component)
        return;
    std::string account = client.launch.AccountName;
    std::string password = client.launch.AccountPassword;
    // A horizontal scale below 1.0 reports the reduced layout (2); otherwise full size (1) is
    // reported.
    int scaleFlag = client.table.LayoutScaleX < 1.0F ? kReducedLayout : kFullSizeLayout;
    int reserved = client.launch.Reserved;
    // The plug-in gets local copies it may change. If `Initdll` fails, the component is dropped
    // and the state returns to NotStarted, so a later call can try again.
    if (!props.component->Initdll(account, password, "DLL", 0, kAgreedCode, scaleFlag, reserved)) {
        props.component.reset();
        props.Prop_GameDllState = PropState::NotStarted;
        return;
    }
    ChestData& chests = props.chests;
    const bool hasChests = props.component->GetBaoInfo(
        chests.closedPicture, chests.openPicture, chests.places, chests.sizes, chests.openingPlaces,
        chests.finalPlaces, chests.labelPlace, chests.openingInterval, chests.openingTicks);
    // Only when `GetBaoInfo` returns true are the chest pictures built from the data it filled.
    props.Prop_GameDllState = hasChests ? PropState::RunningWithChests : PropState::Running;
    if (hasChests)
        LoadChestPictures(client);
}

bool ForwardToPlugin(Client& client, const Packet& packet) {
    if (!client.props.active())
        return false;
    // `Rec_MSG` takes a modifiable reference, so it is given a copy rather than the caller's
    // packet.
    PropMessage copy = packet;
    client.props.component->Rec_MSG(copy);
    return true;
}

void RunPropCommands(Client& client) {
    if (!client.props.active())
        return;
    // The reported count is capped at 64 commands per tick.
    const int pending = std::min(client.props.component->CheckSendBuff(), kMaxCommandsPerTick);
    // `active()` is checked each round because a command such as a simulated click or key can
    // change the plug-in's state partway through the loop.
    for (int i = 0; i < pending && client.props.active(); ++i) {
        std::string picture;
        std::string text;
        PropMessage message{};
        // Fresh buffers for each command, so no value carries over from the one before.
        std::int32_t kind = -1;
        std::vector<std::int32_t> first;
        std::vector<std::int32_t> second;
        client.props.component->GetSendBuff(picture, text, message, kind, first, second);
        RunCommand(client, kind, text, message, first, second);
    }
}

void TellPluginStayEnded(Client& client) {
    if (client.props.loaded())
        client.props.component->rec_state(kTableState, false, 0);
}

void ShutDownPropPlugin(Client& client) {
    PropPlugin& props = client.props;
    // Chests still on the table when the plug-in goes: the hand's result must not be lost.
    ReleaseChestSettlement(client);
    if (props.component) {
        std::int16_t value = 0;
        props.component->InitExit(value);
    }
    props.component.reset();
    props.Prop_GameDllState = PropState::NotStarted;
    // The display is cleared and the chest pictures are unloaded only after the component has
    // gone.
    ResetPropDisplay(client);
    UnloadChestPictures(client);
}

} // namespace quillon
