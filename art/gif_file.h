#pragma once

#include "art/quantise.h"

#include <QString>

namespace quillon::art {

// Writes one still GIF picture; false when the file cannot be written.
bool WriteGif(const IndexedImage& image, const QString& path);

} // namespace quillon::art
