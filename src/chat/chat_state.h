#pragma once

#include "rules/seat.h"

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

// The fade of one speech bubble: the level climbs by the fade-in step each tick; once it has
// passed peak + hold the peak sinks by the fade-out step until the bubble is gone.
struct BubbleFade {
    std::int16_t level = 0;
    std::int16_t peak = 0;
    std::int16_t fadeInStep = 0;
    std::int16_t fadeOutStep = 0;
    std::int16_t hold = 0;
};

struct ChatState {
    // The private-line prefix shown at the start of the chat line, empty for a public line.
    std::string ChatPrefix;
    SeatFlag ChatTarget = 0;
    bool ChatMaySend = true;
    bool ChatHasFocus = false;
    // Backspace inside the prefix removes it whole on the next change of the text.
    std::string savedInput;
    bool prefixDeletion = false;
    // Where the cursor of the chat line was when the last key came, in characters.
    int cursor = 0;
    // Alt pressed in the chat window, waiting for C.
    bool talkAltLatched = false;
    std::array<BubbleFade, kPositionCount> bubbles{};
};

} // namespace quillon
