/*
 * Starts the client when its main form loads. MainFormLoad refuses a second instance, prepares the
 * table, reads the command line, builds the login request and connects, and only then brings the
 * lobby back and shows the table. A failure on the way ends it early: FailStartup shows the
 * reason, and the client ends unless the lobby title was known and the lobby could not be brought
 * back. The lobby's code handler is set last, once the form is shown.
 */
#include "app/client.h"
#include "audio/sound.h"
#include "lobby/lobby.h"
#include "net/connection.h"
#include "net/pump.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/lobby_link.h"
#include "platform/process.h"
#include "protocol/sysmsg.h"
#include "table/layout_scale.h"
#include "table/picture_tables.h"
#include "table/seat_layout.h"
#include "table/shuffle_wait.h"
#include "table/table_layout.h"

namespace quillon {
namespace {

constexpr const char* kWarningTitle = "警告";
constexpr int kSmallLocationFont = 10;
constexpr int kLongLocationShrink = 2;
constexpr std::size_t kLongLocation = 10;

void ShowLocation(Client& client, const std::string& text) {
    Control& label = client.scene.mainForm.Location;
    // Example: at a scale under 1 the font becomes 10, and a location over ten characters then
    // drops to 8; at full scale a long text takes 2 off the font it already has.
    if (client.table.LayoutScaleX < 1.0F)
        label.setFontSize(kSmallLocationFont);
    if (codepage::CharacterCount(text) > kLongLocation)
        label.setFontSize(label.fontSize() - kLongLocationShrink);
    label.setCaption(text);
}

constexpr const char* kBadLaunchLine =
    "游戏大厅传来的启动参数有误，无法进入游戏，请重新在大厅就座！";
constexpr const char* kAccountTooLong =
    "账号名太长：最多16个字节（8个汉字），无法进入游戏，请在大厅中换一个账号！";
constexpr const char* kNoCodeForCharacter =
    "账号或密码中有无法发送给服务器的字符，无法进入游戏，请在大厅中修改后重试！";

// A start-up failure says why, then hands control back to the lobby when its title is known:
// a player whose launch ends without a word cannot tell what to change.
void FailStartup(Client& client, bool lobbyTitleKnown, const char* reason) {
    client.services.dialogs.messageBox(reason, kWarningTitle);
    // A known title with the lobby brought back still ends the client; only a failed restore
    // leaves it running.
    if (lobbyTitleKnown && !RestoreLobby(client))
        return;
    client.Terminate();
}

void PrepareTable(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.Ima_ZHS1.setVisible(false);
    SizeWindowAndScale(client);
    client.net.duties.disableAll();
    client.table.TableEntered = true;
    client.chat.ChatMaySend = true;
    client.rules.Reset();
    InitAudio(client);
    StartTableTune(client);
    BuildPictureTables(client.table);
    LayoutSeatPanels(client);
    StopShuffleWait(client);
    client.shuffle.captions = {"正在随机换座中..", "正在随机换座中...", "正在随机换座中....",
                               "正在随机换座中....."};
}

// Reads the command line into the launch parameters; false when start-up must end.
bool ReadCommandLine(Client& client, bool& lobbyTitleKnown) {
    const ParsedCommandLine parsed = ParseCommandLine(client.services.process.commandLine());
    // The fields are stored before the checks, so they are in place even when start-up fails.
    client.launch = parsed.parameters;
    client.OldFormatLine = parsed.OldFormatLine;
    lobbyTitleKnown = parsed.lobbyTitleKnown;
    if (parsed.empty) {
        client.services.dialogs.messageBox("本游戏需从游戏大厅中启动！", kWarningTitle);
        client.Terminate();
        return false;
    }
    if (parsed.failed) {
        FailStartup(client, lobbyTitleKnown, kBadLaunchLine);
        return false;
    }
    // Without a lobby of its own the client answers to the default one, whatever field 12 held.
    if (!client.launch.CustomLobby)
        client.launch.LobbyTitle = std::string(kDefaultLobbyTitle);
    ShowLocation(client, client.launch.LocationText);
    // A line of the newer form carries no seat word, so it becomes 0.
    client.SeatWord = parsed.SeatWord.value_or(0);
    return true;
}

void Connect(Client& client) {
    // Only the direct and SOCKS5 types start a connection; for SOCKS5 the login duty is turned off
    // first.
    if (client.launch.ProxyType == kProxyDirect) {
        StartDirectConnection(client);
    } else if (client.launch.ProxyType == kProxySocks5) {
        client.net.duties.Login.disable();
        ConnectToSock5Server(client);
    }
}

} // namespace

void Client::MainFormLoad() {
    net.HoldPlayerLeft = false;
    scene.mainForm.WebBrowser2.setVisible(false);
    net.resetRings();
    if (services.process.anotherInstanceRunning()) {
        services.dialogs.messageBox("Quillon已经运行！", kWarningTitle);
        Terminate();
        return;
    }
    PrepareTable(*this);

    bool lobbyTitleKnown = false;
    if (!ReadCommandLine(*this, lobbyTitleKnown))
        return;
    ClearSysmsg(*this, 0);
    AddSysmsg(*this, 0, "正在连接服务器...");
    StopPump(*this);
    net.GameDataMode = true;
    const LoginBuild login = BuildLoginBuffer(launch);
    if (!login.packet) {
        FailStartup(*this, lobbyTitleKnown,
                    login.refusal == LoginRefusal::AccountTooLong ? kAccountTooLong
                                                                  : kNoCodeForCharacter);
        return;
    }
    LoginBuffer = *login.packet;
    Connect(*this);
    // Connecting can end the client, and nothing after this may run then.
    if (m_terminated)
        return;

    if (launch.CustomLobby)
        scene.mainForm.setCaption(launch.WindowCaption);
    else
        launch.LobbyTitle = std::string(kDefaultLobbyTitle);
    if (!RestoreLobby(*this))
        return;
    scene.mainForm.setVisible(true);
    LayoutTableControls(*this);
    custom[kLocalPosition].seat = 0;
    // The handler captures this, so the Client must outlive its registration with the lobby.
    services.lobby.setCodeHandler([this](std::uint32_t code) { OnLobbyCode(code); });
}

} // namespace quillon
