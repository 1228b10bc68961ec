#pragma once

#include "actions/action_buttons.h"
#include "actions/play_state.h"
#include "app/input_router.h"
#include "app/launch_parameters.h"
#include "audio/sound.h"
#include "audio/sound_settings.h"
#include "chat/chat_state.h"
#include "net/connection.h"
#include "net/net_state.h"
#include "platform/event_loop.h"
#include "platform/services.h"
#include "props/prop_plugin.h"
#include "protocol/seating_state.h"
#include "protocol/user_record.h"
#include "records/settlement_state.h"
#include "rules/hand_rules.h"
#include "rules/position_record.h"
#include "scene/scene.h"
#include "table/hand_fan_sizes.h"
#include "table/picture_tables.h"
#include "table/seat_records.h"
#include "table/shuffle_wait.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quillon {

inline constexpr std::size_t kBidButtons = 11;
inline constexpr std::size_t kTrickPictureEntries = 34;

// Values of the table between and during hands that several subsystems share.
struct TableState {
    float LayoutScaleX = 1.0F;
    float LayoutScaleY = 1.0F;
    std::int16_t HandBaseTop = 0;
    // The clock count shared by the turn clock and the continue clock.
    std::int16_t TurnTime = 0;
    bool TableResetDone = false;
    bool TableEntered = false;
    std::int16_t DealCount = 0;

    PictureTables pictures;
    std::array<std::int16_t, kBidButtons> BidButtonState{};
    HandFanSizes HandFanSize{};
    // The card pictures of the current and the previous trick, per position.
    std::array<std::array<int, kTrickPictureEntries>, kPositionCount> CurrentTrickPictures{};
    std::array<std::array<int, kTrickPictureEntries>, kPositionCount> PreviousTrickPictures{};
    std::int16_t PlaysReceived = 0;
    std::int16_t DefenderPoints = 0;
    // What the display timer hides when it fires.
    bool PreviousTrickShown = false;
    bool BottomCardsShown = false;
    SeatRecords seats{};
    // True while both title bar buttons show their normal pictures.
    bool TitleButtonsNormal = true;

    // The deal and the auction.
    std::int16_t RedealCount = 0;
    std::int16_t BidMessageCount = 0;
    Position FirstBidder = kLocalPosition;
    // Seconds left for a bid, the trump choice or the burial.
    std::int16_t ActionClock = 0;
    // Alt+C opens the chat window; each key is latched until another key comes.
    bool AltLatched = false;
    bool CLatched = false;
};

// One running table client: all of its state and the services it talks to. Nothing in the
// core is global, so tests can run several clients side by side.
class Client {
public:
    explicit Client(Services services);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    Services services;
    Scene scene;

    LaunchParameters launch;
    bool OldFormatLine = false;
    std::int32_t SeatWord = 0;
    Packet LoginBuffer{};

    NetState net;
    PositionRecords custom;
    HandRules rules;
    TableState table;
    // Indexed by position, like the position records.
    std::array<UserRecord, kPositionCount> users;
    SeatingState seating;
    AwayState away;
    ShuffleWait shuffle;
    PropPlugin props;
    PlayState play;
    SettlementState settlement;
    ActionButtonState buttons;
    SoundState sound;
    SoundSettingsState soundSettings;
    ProxyState proxy;
    // Text typed into the chat line and waiting for the next chat packet.
    std::string PendingChatText;
    ChatState chat;

    // Where the view's pointer, key and text input goes.
    InputRouter input;

    std::unique_ptr<Timer> TimerBong;
    std::unique_ptr<Timer> TimerKeepAlive;
    std::unique_ptr<Timer> TimerShuffle;
    // The reconnection window's timers.
    std::unique_ptr<Timer> TimerReconnect;
    std::unique_ptr<Timer> TimerCount;
    // Hides the previous trick and the bottom cards a while after they were shown.
    std::unique_ptr<Timer> Timerformer;
    // Gives up on a direct connection that does not come up.
    std::unique_ptr<Timer> TimerConnectDeadline;
    // The prop plug-in's banner lifetime and the chests' opening phase.
    std::unique_ptr<Timer> TimerProp;
    // Ends the chat line's rate-limit pause.
    std::unique_ptr<Timer> TimerChat;
    // The speech bubbles' fades, one per position.
    std::array<std::unique_ptr<Timer>, kPositionCount> tmrFadeIn;

    bool terminated() const { return m_terminated; }
    // Ends the process; in tests it only marks the client, so callers return right after.
    void Terminate();

    // Events from the platform.
    void MainFormLoad();
    void MainFormUnload();
    void OnSocketData(std::span<const std::uint8_t> bytes);
    void OnSocketPeerClosed();
    void OnLobbyCode(std::uint32_t code);

    // The title of message boxes: the main window's caption.
    std::string applicationTitle() const;
    SeatFlag ownSeat() const { return custom[kLocalPosition].seat; }

private:
    bool m_terminated = false;
};

} // namespace quillon
