/*
 * Builds the prop plug-in fixture. It makes a fixed chest layout, hands the plug-in path and
 * component to the client's plug-in host, and adds helpers that seat everyone and settle a hand
 * after a prop score announcement. SetUp fills the component before the seated-table setup runs,
 * so the chest data is in place before the login.
 */
#include "support/prop_table.h"

#include "wire/message_type.h"

namespace quillon::test {

RecordingPropComponent::Chests ChestLayout() {
    RecordingPropComponent::Chests chests;
    // Fifteen chests as interleaved x,y pairs in five columns and three rows: i = 7 gives x = 220
    // + 120·2 = 460 and y = 240 + 90·1 = 330.
    for (int i = 0; i < 15; ++i) {
        chests.places.push_back(220 + 120 * (i % 5));
        chests.places.push_back(240 + 90 * (i / 5));
    }
    chests.openingPlaces = {470, 420, 820, 280, 470, 150, 120, 280};
    chests.finalPlaces = {600, 520, 880, 200, 600, 100, 60, 200};
    return chests;
}

void InstallPropComponent(TestClient& t, std::shared_ptr<PropComponent> component) {
    t.plugins.pluginPath = t.process.folder + "/plugin/tools/libPropDll.so";
    t.plugins.component = std::move(component);
}

void PropTable::SetUp() {
    component->hasChests = true;
    component->chests = ChestLayout();
    InstallPropComponent(t, component);
    SeatedTable::SetUp();
}

void PropTable::seatWithPlugin() {
    seatEveryone();
    ASSERT_EQ(t.client->props.Prop_GameDllState, PropState::RunningWithChests);
}

void PropTable::settleWithProps() {
    deliver(ServerPacket(message::PropScores));
    // The local player wins with 30, and every other position then loses with 10.
    settle(kLocalPosition, true, 30);
    for (Position p = 1; p < kPositionCount; ++p)
        settle(p, false, 10);
}

} // namespace quillon::test
