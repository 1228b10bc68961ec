#pragma once

#include <string>

namespace quillon {

// Removes the filtered words from a received chat line. Each word is removed in one pass, in
// list order, so a removal can bring out a later word but never one already passed.
std::string FiltChat(std::string text);

} // namespace quillon
