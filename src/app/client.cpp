/*
 * Builds a running client. The constructor creates each timer with its tick handler, hooks the
 * socket and web panel events, and registers every input handler. Socket data goes to the game
 * stream or the proxy reply, depending on net.GameDataMode. Terminate is idempotent and stops the
 * timers before ending the process. Once it has run, socket data and lobby codes are ignored.
 */
#include "app/client.h"

#include "actions/bidding.h"
#include "actions/boss_key.h"
#include "actions/burying.h"
#include "actions/card_selection.h"
#include "actions/operation_buttons.h"
#include "actions/trump_choice.h"
#include "app/exit_dialog.h"
#include "audio/sound_settings.h"
#include "chat/chat_line.h"
#include "chat/speech_bubble.h"
#include "lobby/lobby.h"
#include "net/connect_attempts.h"
#include "net/connection.h"
#include "net/keep_alive.h"
#include "net/pump.h"
#include "net/reconnection.h"
#include "platform/lobby_link.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "props/prop_component.h"
#include "props/prop_display.h"
#include "props/prop_input.h"
#include "records/record_windows.h"
#include "table/display_timer.h"
#include "table/seat_panels.h"
#include "table/shuffle_wait.h"
#include "table/title_bar.h"
#include "table/web_panels.h"

namespace quillon {
namespace {

constexpr int kPumpIntervalMs = 50;
constexpr int kKeepAliveIntervalMs = 5000;
constexpr int kShuffleIntervalMs = 300;
constexpr int kReconnectCountdownMs = 1;
constexpr int kReconnectAttemptMs = 3000;
constexpr const char* kApplicationTitle = "Quillon";

} // namespace

Client::Client(Services platform) : services(platform) {
    EventLoop& loop = services.loop;
    // Every callback captures this, so the destructor must detach the socket and lobby handlers
    // before the client goes away.
    TimerBong = loop.createTimer(kPumpIntervalMs, [this] { TimerBongTick(*this); });
    // A table where nothing happens costs no wake-ups.
    TimerBong->allowDozing([this] { return PumpIsQuiet(*this); },
                           [this](int ticks) { SkipQuietTicks(*this, ticks); });
    TimerKeepAlive = loop.createTimer(kKeepAliveIntervalMs, [this] { KeepAliveTick(*this); });
    TimerShuffle = loop.createTimer(kShuffleIntervalMs, [this] { TimerShuffleTick(*this); });
    TimerReconnect = loop.createTimer(kReconnectCountdownMs, [this] { TimerReconnectTick(*this); });
    TimerCount = loop.createTimer(kReconnectAttemptMs, [this] { TimerCountTick(*this); });
    Timerformer = loop.createTimer(kDisplayTimeMs, [this] { TimerformerTick(*this); });
    TimerConnectDeadline =
        loop.createTimer(kConnectAttemptMs, [this] { ConnectDeadlineTick(*this); });
    TimerConnectRetry = loop.createTimer(kLongestBackOffMs, [this] { ConnectRetryTick(*this); });
    TimerLoginReply =
        loop.createTimer(kLoginReplyDeadlineMs, [this] { LoginReplyDeadlineTick(*this); });
    TimerProxyStage =
        loop.createTimer(kProxyStageDeadlineMs, [this] { ProxyStageDeadlineTick(*this); });
    TimerProp = loop.createTimer(kPropTimerMs, [this] { TimerPropTick(*this); });
    TimerChat = loop.createTimer(kChatIntervalMs, [this] { TimerChatTick(*this); });
    // Each fade timer captures its own position by value, so every bubble fades independently.
    for (int position = 0; position < kPositionCount; ++position)
        tmrFadeIn[static_cast<std::size_t>(position)] =
            loop.createTimer(kBubbleTickMs, [this, position] { FadeTick(*this, position); });
    services.socket.setEvents({
        .dataArrived = [this](std::span<const std::uint8_t> bytes) { OnSocketData(bytes); },
        .connected = {},
        .peerClosed = [this] { OnSocketPeerClosed(); },
    });
    ConnectWebPanels(*this);
    scene.mainForm.setCaption(kApplicationTitle);
    scene.mainForm.setFocusTo("Chat");
    RegisterTitleBarInput(input);
    RegisterExitInput(input);
    RegisterActionButtonInput(input);
    RegisterOperationInput(input);
    RegisterCardSelectionInput(input);
    RegisterTableKeys(input);
    RegisterBiddingInput(input);
    RegisterTrumpChoiceInput(input);
    RegisterBuryingInput(input);
    RegisterRecordWindowsInput(input);
    RegisterSeatDetailsInput(input);
    RegisterPropInput(input);
    RegisterChatInput(input);
    RegisterSoundSettingsInput(input);
}

Client::~Client() {
    services.socket.setEvents({});
    DisconnectWebPanels(*this);
    services.lobby.setCodeHandler({});
}

std::string Client::applicationTitle() const {
    return kApplicationTitle;
}

void Client::Terminate() {
    if (m_terminated)
        return;
    // Set first, so a second call returns at once and late events see a terminated client.
    m_terminated = true;
    for (Timer* timer :
         {TimerBong.get(), TimerKeepAlive.get(), TimerReconnect.get(), TimerCount.get(),
          Timerformer.get(), TimerProp.get(), TimerProxyStage.get(), TimerConnectDeadline.get(),
          TimerConnectRetry.get(), TimerLoginReply.get()})
        timer->setEnabled(false);
    services.process.terminate();
}

void Client::OnSocketData(std::span<const std::uint8_t> bytes) {
    if (m_terminated)
        return;
    // Before the game stream starts, incoming bytes are proxy handshake replies.
    if (net.GameDataMode)
        TakeReceivedBytes(*this, bytes);
    else
        TakeProxyReply(*this, bytes);
}

void Client::OnSocketPeerClosed() {
    // The socket is closed before the proxy handling sees the closure.
    services.socket.close();
    ProxyPeerClosed(*this);
}

void Client::OnLobbyCode(std::uint32_t code) {
    if (!m_terminated)
        LobbyWindowProc(*this, code);
}

void Client::MainFormUnload() {
    // Clearing the lobby handler first keeps lobby codes out during teardown. The other forms are
    // unloaded before the main form, and Terminate comes last.
    services.lobby.setCodeHandler({});
    if (sound.VoiceOn)
        StopMain(*this);
    if (props.loaded())
        ShutDownPropPlugin(*this);
    CloseSpeechBubbles(*this);
    for (Form* form : scene.forms())
        if (form != &scene.mainForm)
            form->setLoaded(false);
    scene.mainForm.setLoaded(false);
    Terminate();
}

} // namespace quillon
