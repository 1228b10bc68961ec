#pragma once

#include "wire/hand_result.h"

namespace quillon {

class Client;

// Seconds between the settlement and the automatic start of the next hand.
inline constexpr int kContinueSeconds = 15;

// Collects the hand's settlement messages; the fourth fills and opens the score panel and
// starts the countdown to the next hand.
void OnSettlement(Client& client, const wire::HandResult& message);
// The pump's hand-off of a settlement message held back for the prop plug-in.
void ReleaseHeldSettlement(Client& client);

} // namespace quillon
