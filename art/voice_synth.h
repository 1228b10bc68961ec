#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillon::art {

// Hands every phrase voice of the phrase lists to `write`, with its path below the `common`
// folder: a short sung contour per phrase, pitched for the speaker's sex and seat.
bool WritePhraseVoices(
    const std::function<bool(const std::string& path, const std::vector<std::int16_t>&)>& write);

} // namespace quillon::art
