#pragma once

#include "rules/seat.h"

#include <cstdint>
#include <string>

namespace quillon {

// Phrases of each list that have a recorded voice, and the two lists.
inline constexpr int kVoicedPhrases = 10;
inline constexpr int kPhraseLists = 2;

// A phrase from one of the two phrase lists, said aloud.
struct PhraseVoice {
    Position speaker = kLocalPosition;
    // The speaker's sex as the server describes it.
    std::uint8_t sex = 0;
    // 1 or 2.
    int list = 1;
    // 1 and up.
    int phrase = 1;
};

// The voice of a phrase, below the program's folder: "/../common/norvale/v3010102.wav" is the
// second phrase of the first list said by a man at position 2.
std::string PhraseVoiceFile(const PhraseVoice& voice);

} // namespace quillon
