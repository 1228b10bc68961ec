/*
 * Runs the local play turn's countdown as a pump duty. Each tick decrements TurnTime and sounds a
 * warning near the end. A tick that finds the count at zero hides the play buttons and, on the
 * local turn, counts the timeout and plays for the player. Enough consecutive timeouts hide the
 * table as if the boss key had been pressed.
 */
#include "actions/turn_clock.h"

#include "actions/playing.h"
#include "app/client.h"
#include "audio/sound.h"
#include "lobby/lobby.h"
#include "props/prop_component.h"
#include "table/clock_digits.h"

namespace quillon {
namespace {

constexpr int kBossKeyCode = 112;
constexpr std::size_t kPlayAndHintButtons = 3;

// The boss key as if pressed on the table picture: the player is away and the table hides.
void AutomaticBossKey(Client& client) {
    // AwayNoCount stops further timeouts from counting. A TimedOutTurnTime of zero makes
    // StopTurnClock reload TurnTime with 0, so a clock started from that value plays at its first
    // tick.
    client.away.away = true;
    client.away.AwayNoPopups = true;
    client.away.AwayNoCount = true;
    client.seating.TimedOutTurnTime = 0;
    Scene& scene = client.scene;
    Form* const windows[] = {&scene.Information, &scene.Talk, &scene.huifu, &scene.VosSet,
                             &scene.frmExit,     &scene.Hero, &scene.score};
    for (Form* window : windows)
        window->setVisible(false);
    Form* const notices[] = {&scene.ChuPai, &scene.qkdp, &scene.kpzsbd};
    for (Form* notice : notices)
        notice->setLoaded(false);
    if (client.props.loaded())
        client.props.component->SetKeyDown(kBossKeyCode);
    scene.mainForm.setWindowState(WindowState::Minimised);
    MinimizeLobby(client);
}

void CountTimeout(Client& client) {
    if (client.away.AwayNoCount)
        return;
    ++client.play.consecutiveTimeouts;
    const std::int16_t retries = client.seating.AwayRetries;
    // An AwayRetries of zero or less never triggers. With 3, the third consecutive timeout does.
    if (retries > 0 && client.play.consecutiveTimeouts >= retries)
        AutomaticBossKey(client);
}

} // namespace

void StartTurnClock(Client& client) {
    client.net.duties.TurnClock.enable(client.services.loop.monotonicMs());
}

void StopTurnClock(Client& client) {
    client.table.TurnTime = client.seating.TimedOutTurnTime;
    client.net.duties.TurnClock.disable();
    HideClock(client);
}

void TurnClockTick(Client& client) {
    std::int16_t& count = client.table.TurnTime;
    // A count of 2 shows 1, then 0 on the next tick; only the tick after that, finding zero,
    // plays.
    if (count >= 1) {
        if (--count >= 0) {
            TickClock(client, count);
            if (count < kWarningSeconds)
                PlayEffect(client, sound_file::kClockWarning, client.sound.VoiceOn);
        }
        return;
    }
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < kPlayAndHintButtons; ++i)
        form.Operation[i].setVisible(false);
    if (client.play.localTurn) {
        CountTimeout(client);
        PlayForAbsentPlayer(client);
    }
    client.rules.MyTurn = false;
    StopTurnClock(client);
}

} // namespace quillon
