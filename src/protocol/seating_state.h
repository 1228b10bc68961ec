#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

// What the entry and seating messages keep about the table between hands.
struct SeatingState {
    std::int16_t SeatedCount = 0;
    std::int16_t UserInfoCount = 0;
    bool NextHandWaitArmed = false;
    bool PlayedSinceLogin = false;
    // Expired play turns after which the client goes away.
    std::int16_t AwayRetries = 0;
    // The turn time once a play turn has timed out.
    std::int16_t TimedOutTurnTime = 0;
    // Names of positions 1..3, for chat; entry 0 is unused.
    std::array<std::string, 4> names;
    // Set by the notice window's Cancel and the server notice: the next start leaves instead.
    bool LeaveAfterHand = false;
};

// The boss key's away state.
struct AwayState {
    bool away = false;
    // While set the dispatcher opens no window of its own accord.
    bool AwayNoPopups = false;
    bool AwayNoCount = false;
};

} // namespace quillon
