#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quillon::art {

constexpr int kSampleRate = 22050;

struct TableSound {
    // Below the `common` folder beside the program's folder.
    const char* path;
    std::vector<std::int16_t> (*synthesise)();
};

// The tune, the card and button sounds and the clock warning the table plays.
std::span<const TableSound> TableSounds();

} // namespace quillon::art
