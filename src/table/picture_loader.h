#pragma once

#include <optional>
#include <string_view>

namespace quillon {

class Client;
class Control;

inline constexpr std::string_view kGifResource = "GIF";

// Puts picture `number` of the embedded resources of `resourceType` into `target`. False, with
// the target's picture unchanged, when there is no such picture.
bool LoadPictureResource(int number, std::string_view resourceType, Control& target);

// Loads as above, then moves the target to `left` when given and records `state` for bid
// button `bidButton` (0..10) when given. Returns the result of the load.
bool LoadPictureAndPlace(Client& client, int number, std::string_view resourceType, Control& target,
                         int bidButton, std::optional<int> state = std::nullopt,
                         std::optional<int> left = std::nullopt);

} // namespace quillon
