#pragma once

namespace quillon {

class Client;

inline constexpr int kChestsPerGroup = 5;
inline constexpr int kChestSeconds = 5;

// `PlayBaoXiang`: the treasure chests before the settlement panel, from the prop score types
// the plug-in gave for the hand. With no chest earned the held settlement goes to the panel.
void PlayBaoXiang(Client& client);
// The pump's chest countdown, once a second while it runs.
void ChestClockTick(Client& client);
// `OpenChests`: the local player's chest `localChest`, or -1 for the other players' chests.
void OpenChests(Client& client, int localChest);
// A click on chest picture `index`.
void ChestClicked(Client& client, int index);
// One tick of the prop timer's opening phase.
void OpeningTick(Client& client);
// The held settlement goes to the panel, and the plug-in hears that the next hand may come.
void ReleaseChestSettlement(Client& client);

} // namespace quillon
