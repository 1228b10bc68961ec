/*
 * Plays the treasure-chest sequence that holds a hand's settlement back from the panel.
 * PlayBaoXiang shows the chest groups and starts a countdown that ChestClockTick runs. A click
 * through ChestClicked, or the end of the countdown, leads to OpenChests, which glides each chosen
 * chest to its owner and starts the prop timer's opening phase. OpeningTick counts the results up,
 * and on its last tick FinishOpening shows the final lines, moves the chests to their final places
 * and calls ReleaseChestSettlement. All of them share client.props.sequence, and each move waits
 * on the event loop, so every step checks whether the client has terminated.
 */
#include "props/chest_sequence.h"

#include "app/client.h"
#include "platform/codepage.h"
#include "props/chest_results.h"
#include "props/prop_component.h"
#include "records/settlement.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr int kChestGroups = 3;
constexpr int kMoveSteps = 5;
constexpr int kMoveStepMs = 37;
constexpr int kPromptWidth = 330;
constexpr int kPromptHeight = 50;
constexpr int kUnitsPerColumn = 14;
constexpr int kPromptFontSize = 14;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr int kGifWhich = 1;
constexpr int kFallbackIntervalMs = 50;
// The hand's result waits for the opening phase, so a plug-in cannot make it last for ever.
constexpr int kLongestIntervalMs = 1000;
// With at most 100 ticks of at most 1000 ms each, the opening phase lasts no more than about 100
// seconds.
constexpr int kMostOpeningTicks = 100;
constexpr const char* kChoosePrompt = "请选择一个宝箱打开";
constexpr const char* kWaitForOthersPrompt = "请等待其他玩家打开宝箱";
constexpr const char* kWaitPrompt = "请等待玩家打开宝箱";

struct Point {
    int x = 0;
    int y = 0;
};

// Entry `index` of a flat list of x,y pairs; a short list gives the origin.
Point PairAt(const std::vector<std::int32_t>& pairs, std::size_t index) {
    // Example: pairs {10, 20, 30, 40} give (30, 40) for index 1 and the origin for index 2.
    if (2 * index + 1 >= pairs.size())
        return {};
    return {pairs[2 * index], pairs[2 * index + 1]};
}

// Either score-type string being non-empty earns a chest; the amount does not count here.
bool EarnedChest(const ChestSequenceState& sequence, Position p) {
    const auto slot = static_cast<std::size_t>(p);
    return !sequence.Prop_ScoreType[0][slot].empty() || !sequence.Prop_ScoreType[1][slot].empty();
}

bool LocalHasChest(const ChestSequenceState& sequence) {
    return sequence.amounts[0] > 0 || EarnedChest(sequence, kLocalPosition);
}

// Any of the five chests of a group: the first and the last have half the others' chance.
int RandomChest(Client& client) {
    // Scales [0, 1) to [0, 4) and rounds, so 0.9 gives 4 and anything below 0.125 gives 0.
    return static_cast<int>(std::nearbyint(client.services.loop.random() * (kChestsPerGroup - 1)));
}

void Prompt(Client& client, const std::string& text, int count) {
    Control& label = client.scene.mainForm.LbProp;
    const Point place = PairAt(client.props.chests.labelPlace, 0);
    // At least 330 wide, or 14 per display column for long text: 30 columns give 420.
    const int width =
        std::max(kPromptWidth, kUnitsPerColumn * static_cast<int>(codepage::DisplayWidth(text)));
    label.setGeometry(place.x - width / 2, place.y, width, kPromptHeight);
    label.setFontSize(kPromptFontSize);
    label.setForeColor(kRed);
    label.setCentred(true);
    label.setCaption(text + "\n" + std::to_string(count));
    label.setVisible(true);
    label.bringToFront();
}

void ShowGroup(Client& client, int group, bool enabled) {
    const ChestData& chests = client.props.chests;
    const Point closedSize = PairAt(chests.sizes, 0);
    MainForm& form = client.scene.mainForm;
    // Group g covers ImgProp[5g] to ImgProp[5g + 4]. A chest is enabled only when the local player
    // may pick it, because ChestClicked ignores disabled chests.
    for (int i = 0; i < kChestsPerGroup; ++i) {
        const auto index = static_cast<std::size_t>(group * kChestsPerGroup + i);
        Control& chest = form.ImgProp[index];
        const Point place = PairAt(chests.places, index);
        chest.setGeometry(place.x, place.y, closedSize.x, closedSize.y);
        chest.setPicture(client.props.sequence.closedPicture);
        chest.setEnabled(enabled);
        chest.setVisible(true);
        chest.bringToFront();
    }
}

// The chest glides to `to` in equal steps, the window kept alive between them.
bool MoveChest(Client& client, Control& chest, Point to) {
    const Point from{chest.left(), chest.top()};
    for (int step = 1; step <= kMoveSteps; ++step) {
        // The chest moves in integer fifths of the way and ends exactly on the target: x from 100
        // to 200 passes 120, 140, 160, 180 and 200.
        chest.move(from.x + (to.x - from.x) * step / kMoveSteps,
                   from.y + (to.y - from.y) * step / kMoveSteps);
        // wait processes events, so clicks and timer ticks can run between steps. A terminated
        // client leaves the chest where it stopped.
        client.services.loop.wait(kMoveStepMs);
        if (client.terminated())
            return false;
    }
    return true;
}

// First stage: the group's other chests go, the chosen one moves to its owner and opens.
bool OpenChest(Client& client, Position p, int index) {
    MainForm& form = client.scene.mainForm;
    const int group = index / kChestsPerGroup;
    for (int i = 0; i < kChestsPerGroup; ++i) {
        const int other = group * kChestsPerGroup + i;
        if (other != index)
            form.ImgProp[static_cast<std::size_t>(other)].setVisible(false);
    }
    Control& chest = form.ImgProp[static_cast<std::size_t>(index)];
    // Disabled so that ChestClicked refuses a second click on it.
    chest.setEnabled(false);
    if (!MoveChest(client, chest,
                   PairAt(client.props.chests.openingPlaces, static_cast<std::size_t>(p))))
        return false;
    const Point openSize = PairAt(client.props.chests.sizes, 1);
    chest.setPicture(client.props.sequence.openPicture);
    chest.setSize(openSize.x, openSize.y);
    return true;
}

bool ValidChest(int index) {
    return index >= 0 && index < kChestGroups * kChestsPerGroup;
}

void MoveToFinalPlace(Client& client, Position p) {
    const int index = client.props.sequence.Prop_BaoChs[static_cast<std::size_t>(p)];
    if (!ValidChest(index))
        return;
    MoveChest(client, client.scene.mainForm.ImgProp[static_cast<std::size_t>(index)],
              PairAt(client.props.chests.finalPlaces, static_cast<std::size_t>(p)));
}

void FinishOpening(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    // Set to Idle before the chest moves below.
    sequence.timerUse = PropTimerUse::Idle;
    ShowFinalResults(client);
    if (client.props.loaded())
        client.props.component->ShowGif(kGifWhich, false);
    // A local choice moves only the local chest; otherwise the other positions' preselected chests
    // move.
    if (sequence.localChosen) {
        MoveToFinalPlace(client, kLocalPosition);
    } else {
        for (Position p = 1; p < kPositionCount && !client.terminated(); ++p)
            MoveToFinalPlace(client, p);
    }
    if (!client.terminated())
        ReleaseChestSettlement(client);
}

} // namespace

void ReleaseChestSettlement(Client& client) {
    // std::exchange clears the flag as it tests it. The settlement therefore goes out once per
    // sequence, and not at all when no sequence set the flag.
    if (!std::exchange(client.props.sequence.awaitingPanel, false))
        return;
    OnSettlement(client, client.settlement.HeldSettlement);
    if (client.props.loaded())
        client.props.component->InitShowNext(false);
}

void PlayBaoXiang(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    // The label is the chests' now: a banner's timer must not hide their prompt.
    client.TimerProp->setEnabled(false);
    sequence.timerUse = PropTimerUse::Idle;
    client.scene.mainForm.LbProp.setCaption("");
    sequence.Prop_BaoChs.fill(kNoChest);
    sequence.localChosen = false;
    sequence.awaitingPanel = true;
    Position first = kNoPosition;
    for (Position p = 0; p < kPositionCount && first == kNoPosition; ++p)
        if (EarnedChest(sequence, p))
            first = p;
    // With no earned chest, the settlement goes to the panel at once and no countdown starts.
    if (first == kNoPosition) {
        ReleaseChestSettlement(client);
        return;
    }
    if (first == kLocalPosition) {
        ShowGroup(client, 0, true);
        Prompt(client, kChoosePrompt, kChestSeconds);
    } else {
        int group = 0;
        // Up to three other earning positions each take the next group, shown disabled, with a
        // random chest picked for them in advance.
        for (Position p = 1; p < kPositionCount && group < kChestGroups; ++p) {
            if (!EarnedChest(sequence, p))
                continue;
            ShowGroup(client, group, false);
            sequence.Prop_BaoChs[static_cast<std::size_t>(p)] =
                group * kChestsPerGroup + RandomChest(client);
            ++group;
        }
        Prompt(client, kWaitForOthersPrompt, kChestSeconds);
    }
    sequence.countdown = kChestSeconds;
    sequence.clock.enable();
}

void ChestClockTick(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    // Each call is one pump tick; the once-a-second work runs only when the clock is due.
    ++sequence.clock.counter;
    if (!sequence.clock.due())
        return;
    --sequence.countdown;
    if (sequence.localChosen) {
        sequence.clock.disable();
        return;
    }
    if (LocalHasChest(sequence)) {
        Prompt(client, kChoosePrompt, sequence.countdown);
        // Starting from 5, the prompt shows 4, 3, 2, 1 and 0. At 0 a random chest of group 0 opens
        // for the local player.
        if (sequence.countdown < 1) {
            sequence.clock.disable();
            OpenChests(client, RandomChest(client));
        }
        return;
    }
    Prompt(client, kWaitPrompt, sequence.countdown);
    // Watchers see 4, 3 and 2; at 2 the other players' preselected chests open.
    if (sequence.countdown <= 2) {
        sequence.clock.disable();
        OpenChests(client, kNoChest);
    }
}

void OpenChests(Client& client, int localChest) {
    ChestSequenceState& sequence = client.props.sequence;
    // This also stops the countdown when a click comes before it ends.
    sequence.clock.disable();
    if (localChest != kNoChest) {
        sequence.Prop_BaoChs[0] = localChest;
        sequence.localChosen = true;
    }
    for (Position p = 0; p < kPositionCount; ++p) {
        const int index = sequence.Prop_BaoChs[static_cast<std::size_t>(p)];
        // Each chest's move waits in turn. Termination during a move stops here, before the timer
        // starts.
        if (ValidChest(index) && !OpenChest(client, p, index))
            return;
    }
    if (client.props.loaded())
        client.props.component->ShowGif(kGifWhich, true);
    const ChestData& chests = client.props.chests;
    sequence.timerTicks = 0;
    // Set before PrepareChestResults, which divides the amounts by it.
    sequence.timerTickLimit = std::clamp(chests.openingTicks, 1, kMostOpeningTicks);
    PrepareChestResults(client);
    sequence.timerUse = PropTimerUse::Opening;
    // A zero or negative interval falls back to 50 ms; 2500 is cut to 1000.
    client.TimerProp->setInterval(chests.openingInterval > 0
                                      ? std::min(chests.openingInterval, kLongestIntervalMs)
                                      : kFallbackIntervalMs);
    client.TimerProp->setEnabled(true);
}

void ChestClicked(Client& client, int index) {
    ChestSequenceState& sequence = client.props.sequence;
    if (!ValidChest(index) || client.props.Prop_GameDllState != PropState::RunningWithChests ||
        !sequence.awaitingPanel || sequence.localChosen)
        return;
    const Control& chest = client.scene.mainForm.ImgProp[static_cast<std::size_t>(index)];
    // Hidden chests and the disabled chests of other players' groups ignore clicks.
    if (!chest.visible() || !chest.enabled())
        return;
    OpenChests(client, index);
}

void OpeningTick(Client& client) {
    // The timer is off while the tick runs, so FinishOpening's waits cannot bring another tick.
    // Enabling it again afterwards restarts the countdown.
    client.TimerProp->setEnabled(false);
    ChestSequenceState& sequence = client.props.sequence;
    // With a limit of 30, ticks 1 to 29 count up and the 30th finishes.
    if (++sequence.timerTicks < sequence.timerTickLimit) {
        ShowCountingResults(client);
        client.TimerProp->setEnabled(true);
        return;
    }
    FinishOpening(client);
}

} // namespace quillon
