#pragma once

#include <array>
#include <string>

namespace quillon {

class Client;

// The waiting display before a hand: a clock, the animated "正在随机换座中" label and its
// picture, beside the second web panel.
struct ShuffleWait {
    bool ShuffleShown = false;
    bool ShuffleAnimating = false;
    int textIndex = 0;
    // The label's frames, from two to five dots.
    std::array<std::string, 4> captions{};
};

// Stops the animation and hides the label and picture (the web panel is its owners' business).
void StopShuffleWait(Client& client);
// Places the waiting display beside the clock; `animate` also shows and runs it.
void ShowShuffleWait(Client& client, bool animate);
// `TimerShuffle`: the next frame of the label.
void TimerShuffleTick(Client& client);

} // namespace quillon
