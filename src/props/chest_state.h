#pragma once

#include "net/pump_duty.h"
#include "rules/seat.h"

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

inline constexpr int kNoChest = -1;

// What the prop timer is doing: nothing, counting a banner's lifetime, or the chests' opening.
enum class PropTimerUse : std::uint8_t { Idle, Banner, Opening };

// The treasure-chest sequence of one hand and the prop timer's work.
struct ChestSequenceState {
    // The chest chosen for each position.
    std::array<int, kPositionCount> Prop_BaoChs{kNoChest, kNoChest, kNoChest, kNoChest};
    // Per position: the results line's label (0) and its extra lines joined by '|' (1).
    std::array<std::array<std::string, kPositionCount>, 2> Prop_ScoreType;
    std::array<double, kPositionCount> amounts{};
    // The supplied pictures of the closed and the open chest.
    int closedPicture = -1;
    int openPicture = -1;

    std::int16_t countdown = 0;
    // Once a second at 20 ticks of 50 ms.
    CountedDuty clock{20};
    bool localChosen = false;
    // From the start of a sequence until its held settlement has gone to the panel.
    bool awaitingPanel = false;

    PropTimerUse timerUse = PropTimerUse::Idle;
    int timerTicks = 0;
    int timerTickLimit = 0;

    // The results display while the chests open.
    std::array<double, kPositionCount> shownValue{};
    std::array<double, kPositionCount> step{};
    std::size_t amountWidth = 0;
};

} // namespace quillon
