/*
 * Handles the entry messages: login reply, player description, player departure and ready mark.
 * The login reply resets the table and the per-stay flags, then either opens the table or returns
 * to the lobby and ends the client. Each description maps the described seat to a position
 * relative to the local seat, stores the user record, passes it to the prop plug-in and fills the
 * seat panel. It also counts seated players, so the fourth brings the window up and resets the
 * table. Departures clear the matching position and may start the countdown to the next hand;
 * ready marks reset the table once all three other players show them.
 */
#include "wire/entry_messages.h"
#include "actions/action_buttons.h"
#include "actions/random_seat_change.h"
#include "app/client.h"
#include "lobby/lobby.h"
#include "platform/dialogs.h"
#include "props/prop_component.h"
#include "protocol/avatar_index.h"
#include "protocol/hand_records.h"
#include "protocol/handlers.h"
#include "protocol/sysmsg.h"
#include "table/clock_digits.h"
#include "table/picture_loader.h"
#include "table/seat_panels.h"
#include "table/shuffle_wait.h"
#include "table/table_reset.h"
#include "table/web_panels.h"
#include "table/window_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quillon {
namespace {

using wire::LoginReply;

constexpr int kKeepAliveIntervalMs = 5000;
constexpr std::int16_t kLoginAwayRetries = 2;
constexpr double kTimedOutTurnFactor = 1.5;
constexpr std::int16_t kAwayTimedOutTurnTime = 2;
constexpr const char* kWelcomeLine = "欢迎进入qln.example、bbs.qln.example";

// Balances are 64-bit on the wire; the record keeps them as double for the settlement's sums.
constexpr double kLargestCoins = 0x1.fffffffffffffp+63;

constexpr std::int16_t kFullTable = 4;
constexpr std::int16_t kButtonsAfterUserInfos = 3;
constexpr std::size_t kChatButtons[] = {5, 6};
constexpr auto kStartButtonMember = static_cast<std::size_t>(kStartButton);

// Countdown seconds after a departure: 10 when the packet asks for a short wait, otherwise 15, and
// 1 while away popups are off.
constexpr std::int16_t kShortWaitSeconds = 10;
constexpr std::int16_t kWaitSeconds = 15;
constexpr std::int16_t kAwayWaitSeconds = 1;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Rounded to the nearest integer with halves to the even neighbour (15 gives 22, 13 gives 20).
std::int16_t TimedOutTurnTimeFor(std::uint8_t turnTime) {
    return static_cast<std::int16_t>(std::nearbyint(turnTime * kTimedOutTurnFactor));
}

// True when the ready marks of all three other positions are visible.
bool SideReadyMarksShown(const Client& client) {
    const MainForm& form = client.scene.mainForm;
    return form.OK[1].visible() && form.OK[2].visible() && form.OK[3].visible();
}

// Every player is ready before the next hand: the table is cleared for its deal.
void ResetForNextHand(Client& client) {
    ResetTable(client);
    ClearHandRecords(client);
    client.table.TableResetDone = true;
}

// The plug-in takes numbers where the record holds text; text that is not a number gives 0.
std::int32_t PluginNumber(const std::string& text) {
    // std::from_chars leaves value untouched when no digits parse and stops at the first
    // non-digit: "42" gives 42, "42ab" gives 42, while " 42" and "ab" give 0.
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void PluginGate(Client& client, const wire::UserInfo& info, Position p) {
    PropPlugin& props = client.props;
    // The plug-in is disabled when the description's plug-in bar byte is non-zero or the launch
    // switch is not 1; otherwise it is started if it has not been.
    if (info.pluginBar != 0 || client.launch.Prop_swicth != 1)
        props.disabled = true;
    else if (props.Prop_GameDllState == PropState::NotStarted)
        StartPropPlugin(client);
    const UserRecord& user = client.users[static_cast<std::size_t>(p)];
    // Only players with a positive balance are passed on, and only when a plug-in component
    // exists.
    if (user.Coins <= 0 || !props.component)
        return;
    PositionRecord& record = client.custom[static_cast<std::size_t>(p)];
    std::string userName = user.UserName;
    std::int32_t seat = record.seat;
    std::int32_t position = p;
    std::int32_t userByte = user.UserByte;
    std::int32_t tag = PluginNumber(user.Tag);
    std::int32_t figure = PluginNumber(user.Figure);
    props.component->SetUserinfo(userName, record.name, seat, position, user.UserNumber2 != 0,
                                 userByte, tag, figure);
}

void ShowPlayer(Client& client, Position p, int coinBracket, bool ready) {
    const auto member = static_cast<std::size_t>(p);
    MainForm& form = client.scene.mainForm;
    const UserRecord& user = client.users[member];
    form.Tou[member].setVisible(true);
    // The ready mark's picture depends on the coin bracket and is loaded even when the player is
    // not ready, so a later ready message only has to show it.
    LoadPictureResource(client.table.pictures.readyMarks[static_cast<std::size_t>(coinBracket)],
                        kGifResource, form.OK[member]);
    if (ready) {
        form.OK[member].setVisible(true);
        form.OK[member].bringToFront();
    }
    PlayerDetails details;
    details.Tag = user.Tag;
    details.UserName = user.UserName;
    // Negative balances show as 0. The upper bound is the largest double below 2^64, which keeps
    // the conversion to std::uint64_t in range.
    details.Coins = static_cast<std::uint64_t>(std::clamp(user.Coins, 0.0, kLargestCoins));
    details.LevelTitle = user.LevelTitle;
    details.avatar = AvatarIndex(user.Figure, coinBracket);
    FillSeatPanel(client, p, details);
    for (Control* label : {&form.Nid[member], &form.Cash[member], &form.Level[member]})
        label->bringToFront();
    // The board's and the hero list's columns of this player.
    const int avatar = client.table.pictures.avatars[static_cast<std::size_t>(details.avatar)];
    for (auto [tou, id] :
         {std::pair{&client.scene.score.Tou[member], &client.scene.score.ID[member]},
          std::pair{&client.scene.Hero.Tou[member], &client.scene.Hero.ID[member]}}) {
        LoadPictureResource(avatar, kGifResource, *tou);
        tou->setTag(details.avatar);
        id->setCaption(user.UserName);
    }
}

// A player left between hands: count down to the next hand unless only watching.
void StartNextHandWait(Client& client, const wire::PlayerLeft& left) {
    // Disarmed first, so only one departure per armed wait starts the countdown.
    client.seating.NextHandWaitArmed = false;
    MainForm& form = client.scene.mainForm;
    form.AnNiu[kStartButtonMember].setEnabled(true);
    client.net.HandInProgress = false;
    client.table.TableResetDone = false;
    if (client.OldFormatLine)
        return;
    std::int16_t seconds = left.shortWait ? kShortWaitSeconds : kWaitSeconds;
    if (client.away.AwayNoPopups)
        seconds = kAwayWaitSeconds;
    client.table.TurnTime = seconds;
    ShowClock(client, seconds, kClockBlack);
    // Here the digits stay in front of the picture.
    form.Number.bringToFront();
    client.net.duties.ContinueClock.enable(client.services.loop.monotonicMs());
}

std::string TimeOfDay(Client& client) {
    // No zero padding: 3725 seconds into the day gives "1:2:5".
    const int seconds = client.services.loop.secondsOfDay();
    return std::to_string(seconds / kSecondsPerHour) + ":" +
           std::to_string(seconds % kSecondsPerHour / kSecondsPerMinute) + ":" +
           std::to_string(seconds % kSecondsPerMinute);
}

void ClearLeftPlayer(Client& client, Position p, const std::string& name) {
    const auto member = static_cast<std::size_t>(p);
    client.table.TableResetDone = false;
    // Each cleared player lowers the seated count that OnUserInfo raises.
    --client.seating.SeatedCount;
    client.scene.mainForm.OK[member].setVisible(false);
    ClearSeatPanel(client, p);
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, name + "退出了游戏 " + TimeOfDay(client));
    ClearSysmsg(client, 1);
    client.seating.names[member].clear();
    client.custom[member].name.clear();
    client.users[member] = UserRecord{};
    if (client.props.active())
        client.props.component->ClearUser(static_cast<std::int16_t>(p));
}

} // namespace

// Type 18. Byte 15: 1 accepted, 2 game start failed, other = verification failed.
void OnLoginReply(Client& client, const Packet& packet) {
    const LoginReply reply = LoginReply::decode(packet);
    client.TimerKeepAlive->setInterval(kKeepAliveIntervalMs);
    client.TimerKeepAlive->setEnabled(true);
    ResetTable(client);
    client.table.DealCount = 0;
    // Held prop packets from an earlier stay are emptied and disarmed; OnHandResult arms them
    // again.
    for (HeldPropPacket& slot : client.net.heldProp)
        slot = HeldPropPacket{};
    client.net.HoldPlayerLeft = false;
    client.seating.PlayedSinceLogin = false;
    // Armed so the next departure or waiting status starts the between-hands wait.
    client.seating.NextHandWaitArmed = true;
    client.net.LoginPending = false;
    // A new stay may be at a table that keeps its seats; its status will say otherwise.
    client.randomSeating = RandomSeating{};

    if (reply.result == LoginReply::kAccepted) {
        client.net.TableLive = true;
        NotifyLobby(client, kLobbyConnected);
        client.seating.AwayRetries = kLoginAwayRetries;
        ClearSysmsg(client, 0);
        ClearSysmsg(client, 1);
        AddSysmsg(client, 0, "连接服务器成功！");
        AddSysmsg(client, 1, kWelcomeLine);
        client.net.g_bCanRecon = true;
        // Away at login gives 2. Otherwise the reply's turn seconds are scaled by 1.5, so 16 gives
        // 24.
        client.seating.TimedOutTurnTime =
            client.away.away ? kAwayTimedOutTurnTime : TimedOutTurnTimeFor(reply.turnSeconds);
        NavigateCornerPanel(client, reply.webAddress);
        return;
    }
    // Any result other than accepted returns to the lobby and ends the client; the result only
    // picks which message is shown.
    NotifyLobby(client, kLobbyStartTable);
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0,
              reply.result == LoginReply::kGameStartFailed
                  ? "启动游戏失败，请重新在大厅就座后进入游戏！"
                  : "验证错误，请重新在大厅就座后进入游戏！");
    RestoreLobby(client);
    client.Terminate();
}

// Type 20: one player's description; the first one after the login names the local seat.
void OnUserInfo(Client& client, const Packet& packet) {
    const wire::UserInfo info = wire::UserInfo::decode(packet);
    StopShuffleWait(client);
    EndSeatChange(client);
    MainForm& form = client.scene.mainForm;
    form.WebBrowser2.setVisible(false);
    client.seating.LeaveAfterHand = false;

    const std::string name = info.seatName();
    ++client.seating.UserInfoCount;
    // The local seat is taken from the receiver field only while it is still 0, so later
    // descriptions leave it as it is.
    if (client.custom[kLocalPosition].seat == 0)
        client.custom[kLocalPosition].seat = info.receiverSeat;
    const SeatFlag seat = SeatFlagFromPacketByte(info.describedSeat());
    // The described seat flag becomes a position relative to the local seat; the local player's
    // own description also enables the start button.
    const Position p = PositionOf(seat, client.ownSeat());
    const auto member = static_cast<std::size_t>(p);
    if (p == kLocalPosition)
        form.AnNiu[kStartButtonMember].setEnabled(true);

    // The fourth player completes the table: bring the client up over the lobby.
    if (client.seating.SeatedCount++ == kFullTable - 1 && !client.seating.PlayedSinceLogin) {
        MainFormResize(client, WindowState::Normal);
        if (!MinimizeLobby(client))
            return;
        form.setVisible(true);
    }

    client.custom[member].name = name;
    // For other positions the plug-in's entry is cleared and the seat flag saved; the local
    // position keeps the seat set above.
    if (p != kLocalPosition) {
        if (client.props.active())
            client.props.component->ClearUser(static_cast<std::int16_t>(p));
        client.custom[member].seat = seat;
    }
    client.users[member] = ReadUserRecord(info);
    // The coin bracket picks both the ready mark picture and the avatar.
    const int bracket = CoinBracket(client.users[member].Coins);
    PluginGate(client, info, p);
    ShowPlayer(client, p, bracket, info.ready);

    // Once a hand has been played since login, all three other ready marks mean the next hand is
    // due.
    if (client.seating.PlayedSinceLogin && SideReadyMarksShown(client)) {
        // After a hand its normal picture is 继续, as the settlement's line asks for.
        SetActionButtonPicture(client, kStartButton, NormalPictureEntry(client, kStartButton));
        form.AnNiu[kStartButtonMember].setEnabled(false);
        ResetForNextHand(client);
    }
    // Reaching four seated players resets the table unless a reset has already been done.
    if (client.seating.SeatedCount == kFullTable && !client.table.TableResetDone) {
        ResetForNextHand(client);
        ClearSysmsg(client, 0);
        AddSysmsg(client, 0, "游戏将在15秒内开始");
    }
    // The count is pushed to 4 so the buttons are enabled once; ClearHandRecords sets it back to
    // 0.
    if (client.seating.UserInfoCount == kButtonsAfterUserInfos) {
        client.seating.UserInfoCount = kButtonsAfterUserInfos + 1;
        for (std::size_t button : kChatButtons)
            form.AnNiu[button].setEnabled(true);
    }
}

// Type 21: a player left the table.
void OnPlayerLeft(Client& client, const Packet& packet) {
    const wire::PlayerLeft left = wire::PlayerLeft::decode(packet);
    StopShuffleWait(client);
    client.scene.mainForm.WebBrowser2.setVisible(false);
    const std::string& name = left.name;
    // An empty name matches no one; the local player's own name ends the client.
    if (!name.empty() && name == client.custom[kLocalPosition].name) {
        client.Terminate();
        return;
    }
    // Only positions 1 to 3 are searched, and none at all for an empty name.
    for (Position p = 1; p < kPositionCount && !name.empty(); ++p)
        if (client.custom[static_cast<std::size_t>(p)].name == name)
            ClearLeftPlayer(client, p, name);
    if (client.seating.NextHandWaitArmed)
        StartNextHandWait(client, left);
    if (!client.TimerKeepAlive->enabled())
        client.TimerKeepAlive->setEnabled(true);
    if (client.OldFormatLine) {
        client.services.dialogs.messageBox("有用户退出，旁观结束！", client.applicationTitle());
        client.Terminate();
    }
}

// Type 23: a player pressed ready.
void OnPlayerReady(Client& client, const Packet& packet) {
    const wire::PlayerReady ready = wire::PlayerReady::decode(packet);
    const std::string& name = ready.name;
    MainForm& form = client.scene.mainForm;
    if (ready.ready) {
        for (std::size_t p = 0; p < kPositionCount; ++p) {
            // A mark is shown only for a matching name whose seat panel has a name caption.
            if (client.custom[p].name == name && !form.Nid[p].caption().empty()) {
                form.OK[p].setVisible(true);
                form.OK[p].bringToFront();
            }
        }
    }
    // Before the first hand since login, three visible side marks reset the table; after it,
    // OnUserInfo does this.
    if (!client.seating.PlayedSinceLogin && SideReadyMarksShown(client))
        ResetForNextHand(client);
}

} // namespace quillon
