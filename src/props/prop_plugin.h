#pragma once

#include "props/chest_state.h"
#include "wire/packet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

class Client;
class PropComponent;

// Prop_GameDllState values.
enum class PropState : std::int8_t {
    NotStarted = 0,
    Starting = -1, // also: given up
    Running = 1,
    RunningWithChests = 2,
};

// What the plug-in says about its treasure chests when it starts.
struct ChestData {
    std::string closedPicture;
    std::string openPicture;
    std::vector<std::int32_t> places;
    std::vector<std::int32_t> sizes;
    std::vector<std::int32_t> openingPlaces;
    std::vector<std::int32_t> finalPlaces;
    std::vector<std::int32_t> labelPlace;
    std::int32_t openingInterval = 0;
    std::int32_t openingTicks = 0;
};

struct PropPlugin {
    std::shared_ptr<PropComponent> component;
    PropState Prop_GameDllState = PropState::NotStarted;
    bool disabled = false;
    bool scoresAnnounced = false;
    ChestData chests;
    ChestSequenceState sequence;

    bool loaded() const { return component != nullptr; }
    bool active() const { return static_cast<int>(Prop_GameDllState) > 0 && component; }
};

// Loads and initialises the plug-in when the table becomes active and it is allowed.
void StartPropPlugin(Client& client);
// Hands a received packet to the plug-in while it is active; returns whether it did.
bool ForwardToPlugin(Client& client, const Packet& packet);
// The pump's per-tick fetch of the plug-in's pending commands.
void RunPropCommands(Client& client);
// The stay at the table is over: the plug-in hears its table state go off.
void TellPluginStayEnded(Client& client);
// Shuts the plug-in down (its InitExit) and forgets it.
void ShutDownPropPlugin(Client& client);

} // namespace quillon
