#pragma once

namespace quillon {

class Client;

// How long the previous trick or the bottom cards stay on display.
inline constexpr int kDisplayTimeMs = 3000;

// Starts `Timerformer` from the beginning of its 3000 ms.
void StartDisplayTimer(Client& client);
// The single tick of `Timerformer`: hides whatever is on display and stops the timer.
void TimerformerTick(Client& client);

} // namespace quillon
