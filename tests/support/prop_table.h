#pragma once

#include "support/recording_prop_component.h"
#include "support/seated_table.h"

#include <memory>

namespace quillon::test {

// Chest places of three groups of five in rows, an opening and a final place per position.
RecordingPropComponent::Chests ChestLayout();

// The component is where the client looks for the plug-in, so the first player seated
// starts it.
void InstallPropComponent(TestClient& t, std::shared_ptr<PropComponent> component);

// A seated table whose prop plug-in runs with chest data.
class PropTable : public SeatedTable {
protected:
    void SetUp() override;

    // Every player seated; the plug-in is running.
    void seatWithPlugin();
    // The server announces prop scores, then settles a hand: the local player wins.
    void settleWithProps();
    // The pump runs until the chest countdown has come down to `count`.
    void countdownTo(int count) { seconds(t.client->props.sequence.countdown - count); }

    std::shared_ptr<RecordingPropComponent> component = std::make_shared<RecordingPropComponent>();
};

} // namespace quillon::test
