#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace quillon::art {

// Writes 16-bit mono PCM as a WAV file; false when the file cannot be written.
bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace quillon::art
