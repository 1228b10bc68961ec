/*
 * Gathers the four per-player settlement messages of a hand. When the last one arrives it builds
 * and shows the score panel, counts the hand, resets the table flags, starts the countdown to the
 * next hand and saves the hand record. A settlement that the prop plug-in holds back enters the
 * same path through ReleaseHeldSettlement. That function first copies the plug-in's score lines
 * and adjustments into SettlementState and the chest sequence, or hands over to PlayBaoXiang
 * instead. Both paths share collectedCount, which CountHand sets back to zero once a panel is
 * built.
 */
#include "records/settlement.h"

#include "actions/action_buttons.h"
#include "app/client.h"
#include "props/chest_sequence.h"
#include "props/prop_component.h"
#include "protocol/sysmsg.h"
#include "records/score_panel.h"
#include "table/clock_digits.h"
#include "table/hand_record.h"
#include "table/picture_loader.h"

#include <charconv>
#include <string>
#include <vector>

namespace quillon {
namespace {

// Countdown length while away with popups off; it replaces kContinueSeconds, so the next hand
// starts almost at once.
constexpr int kAwayContinueSeconds = 1;
// Hand numbers in the hero list are right-aligned to this many characters.
constexpr int kHandNumberWidth = 12;
// The value GetScoreInfo gives once the plug-in's scores can be read; any other value leaves the
// settlement held.
constexpr int kScoresReady = 1;

// Hides the panel and clears what the previous hand left on it and on the main form, before any
// new columns are added.
void PreparePanel(Client& client) {
    ScoreForm& board = client.scene.score;
    board.setVisible(false);
    for (std::size_t i = 0; i < board.State.size(); ++i)
        board.State[i].clearItems();
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < form.shanImage.size(); ++i)
        form.shanImage[i].setVisible(false);
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.first[p].setVisible(false);
}

// Numbers the finished hand and resets the collection for the next one; for example, the seventh
// hand adds "7" preceded by eleven spaces.
void CountHand(Client& client) {
    SettlementState& state = client.settlement;
    ++state.HandsPlayed;
    std::string number = std::to_string(state.HandsPlayed);
    if (number.size() < kHandNumberWidth)
        number.insert(0, kHandNumberWidth - number.size(), ' ');
    client.scene.Hero.Num.addItem(number);
    state.collectedCount = 0;
}

// The panel is marked loaded either way but pops up only when away mode allows popups. An avatar
// is drawn only when PicIndex parses as an index inside the avatar list, so an empty or unparsable
// index leaves that picture untouched.
void OpenPanel(Client& client) {
    ScoreForm& board = client.scene.score;
    board.setLoaded(true);
    if (!client.away.AwayNoPopups) {
        board.centreOver(client.scene.mainForm);
        board.setVisible(true);
    }
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        board.ID[p].setCaption(client.users[p].UserName);
        const std::string& avatar = client.table.seats[p].PicIndex;
        const auto& avatars = client.table.pictures.avatars;
        std::size_t index = 0;
        const auto parsed = std::from_chars(avatar.data(), avatar.data() + avatar.size(), index);
        if (!avatar.empty() && parsed.ec == std::errc{} && index < avatars.size())
            LoadPictureResource(avatars[index], kGifResource, board.Tou[p]);
    }
}

// TurnTime holds the seconds to show; the continue clock is stamped with the current monotonic
// time when it is enabled.
void StartContinueCountdown(Client& client) {
    client.table.TurnTime = static_cast<std::int16_t>(
        client.away.AwayNoPopups ? kAwayContinueSeconds : kContinueSeconds);
    client.net.duties.ContinueClock.enable(client.services.loop.monotonicMs());
    ShowClock(client, client.table.TurnTime, kClockGreen);
}

// Closes the plug-in now if the table status asked for that during the hand; otherwise it records
// that a settlement has gone through.
void ShutDownPluginIfDeferred(Client& client) {
    SettlementState& state = client.settlement;
    if (!state.shutdownDeferred) {
        state.shutdownMarker = PluginShutdownMarker::SettlementPassed;
        return;
    }
    state.shutdownDeferred = false;
    if (client.props.active())
        ShutDownPropPlugin(client);
}

// Clears the hold before feeding the held message back through OnSettlement, so a later
// ReleaseHeldSettlement does nothing more. With showNext, a loaded component also gets
// InitShowNext(false).
void ReleaseToPanel(Client& client, bool showNext) {
    client.settlement.settlementHeld = false;
    OnSettlement(client, client.settlement.HeldSettlement);
    if (showNext && client.props.loaded())
        client.props.component->InitShowNext(false);
}

// What a component leaves out counts as nothing: a short array is never read past its end.
void TakePropScores(Client& client, const std::vector<std::string>& lines,
                    const std::vector<double>& amounts, const std::vector<std::string>& types) {
    SettlementState& state = client.settlement;
    ChestSequenceState& sequence = client.props.sequence;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        state.propLines[p] = p < lines.size() ? lines[p] : std::string();
        state.propAdjustment[p] = p < amounts.size() ? amounts[p] : 0.0;
        sequence.amounts[p] = state.propAdjustment[p];
        // Types come two per position: position 1, for example, takes types[2] and types[3].
        for (std::size_t kind = 0; kind < 2; ++kind) {
            const std::size_t index = 2 * p + kind;
            sequence.Prop_ScoreType[kind][p] = index < types.size() ? types[index] : std::string();
        }
    }
}

} // namespace

void OnSettlement(Client& client, const wire::HandResult& message) {
    SettlementState& state = client.settlement;
    // An out-of-range count starts the collection over instead of writing outside the array.
    if (state.collectedCount < 0 || state.collectedCount >= kSettlementMessages)
        state.collectedCount = 0;
    state.collected[static_cast<std::size_t>(state.collectedCount++)] = message;
    if (state.collectedCount < kSettlementMessages)
        return;

    PreparePanel(client);
    // The base stake and the text shown in every column come from the last message alone.
    const wire::HandResult& fourth = state.collected[kSettlementMessages - 1];
    const auto adjustments = AddColumnHeads(client, fourth.baseStake);
    for (const wire::HandResult& collected : state.collected) {
        // Columns follow screen positions, not arrival order, so each message's seat is turned
        // into its position relative to the local seat.
        const Position p = PositionOf(collected.seat, client.ownSeat());
        AddPlayerColumn(client, collected, fourth.text, adjustments[static_cast<std::size_t>(p)]);
    }
    CountHand(client);
    OpenPanel(client);

    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, "请点击【继续】按钮继续游戏！");
    ClearSysmsg(client, 1);
    AddSysmsg(client, 1, "游戏将在15秒内开始");
    client.net.HandInProgress = false;
    // The hand is over, so the table has to be reset again before the next deal.
    client.table.TableResetDone = false;
    // The panel is up: departures may be handled now, and the player may start again.
    client.net.HoldPlayerLeft = false;
    client.scene.mainForm.AnNiu[kStartButton].setEnabled(true);
    // The line above asks for 【继续】, so the button shows it, whatever it showed before.
    SetActionButtonPicture(client, kStartButton, NormalPictureEntry(client, kStartButton));
    StartContinueCountdown(client);
    // Receives the count that CountHand has just incremented.
    SaveHandRecord(client, state.HandsPlayed);
    ShutDownPluginIfDeferred(client);
}

// Does nothing unless a settlement is held. Without an active plug-in it opens the panel straight
// away. If the plug-in has announced no scores, it opens the panel the same way and also resets
// show-next. Otherwise it waits, with the hold still set, until GetScoreInfo reports the scores
// ready. It then either starts the chest sequence or opens the panel.
void ReleaseHeldSettlement(Client& client) {
    SettlementState& state = client.settlement;
    if (!state.settlementHeld)
        return;
    if (!client.props.active()) {
        ReleaseToPanel(client, false);
        return;
    }
    if (!client.props.scoresAnnounced) {
        ReleaseToPanel(client, true);
        return;
    }
    std::vector<std::string> lines;
    std::vector<double> amounts;
    std::vector<std::string> types;
    // Not ready yet: the hold and scoresAnnounced both stay set, so a later call asks again.
    if (client.props.component->GetScoreInfo(lines, amounts, types) != kScoresReady)
        return;
    client.props.scoresAnnounced = false;
    TakePropScores(client, lines, amounts, types);
    // With chests the panel is not opened here; the hold is cleared so that no later call releases
    // the same message.
    if (client.props.Prop_GameDllState == PropState::RunningWithChests) {
        state.settlementHeld = false;
        PlayBaoXiang(client);
        return;
    }
    ReleaseToPanel(client, true);
}

} // namespace quillon
