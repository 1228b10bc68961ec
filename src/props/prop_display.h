#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

class Client;

inline constexpr int kPropTimerMs = 50;

// A prop message: into the chat window's history and the two-line ticker, as chat lines go.
void ShowPropMessage(Client& client, const std::string& text);
// A banner in `LbProp`; the prop timer ends it when the plug-in gives it a lifetime.
void ShowPropBanner(Client& client, const std::string& text, const std::vector<std::int32_t>& first,
                    const std::vector<std::int32_t>& second);
// The chest pictures are made from the chest data, hidden until a sequence shows them.
void LoadChestPictures(Client& client);
void UnloadChestPictures(Client& client);
// Everything the plug-in showed goes away: banner, prompts, chests, both clocks.
void ResetPropDisplay(Client& client);
// `TimerProp`: a banner's lifetime or the chests' opening phase.
void TimerPropTick(Client& client);

} // namespace quillon
