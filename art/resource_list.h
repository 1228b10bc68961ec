#pragma once

#include <QString>

#include <vector>

namespace quillon::art {

// Writes `<folder>/pictures.qrc`, listing `<number>.gif` under the prefix /pictures.
bool WriteResourceList(const QString& folder, const std::vector<int>& numbers);

} // namespace quillon::art
