#pragma once

#include <array>
#include <string>

namespace quillon {

inline constexpr std::size_t kPhrasesPerList = 10;
using PhraseList = std::array<const char*, kPhrasesPerList>;

// The two stock phrase lists of the phrase window, shared with the server so its bots say the
// same words the clients show. `list` is 1 or 2, `number` 1-based, as on the wire; anything
// else has no phrase and gives an empty text.
const PhraseList& PhraseListOf(int list);
std::string PhraseText(int list, int number);

} // namespace quillon
