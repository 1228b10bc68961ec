/*
 * Checks starting, reporting to and stopping the prop plug-in, using a TestClient with a
 * RecordingPropComponent. At start, whether the plugin file exists, what Initdll returns and
 * whether chests are offered decide which PropState results and whether the component is kept.
 * Once running, the component hears the login-sent and connection-lost states. Unloading the main
 * form shuts the plugin down and ends the client.
 */
#include "props/prop_plugin.h"
#include "support/recording_prop_component.h"
#include "support/test_client.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// One row: whether the plugin file exists, what Initdll returns, whether chests are offered, the
// expected state, and whether the client keeps the component.
struct StartCase {
    bool fileThere;
    bool initResult;
    bool hasChests;
    PropState state;
    bool kept;
};

class PropPluginStart : public testing::TestWithParam<StartCase> {};

TEST_P(PropPluginStart, StateFollowsWhatTheComponentSays) {
    const StartCase& c = GetParam();
    TestClient t;
    t.process.folder = "/opt/quillon/bin";
    // The plugin library is looked for under plugin/tools inside the process folder.
    if (c.fileThere)
        t.plugins.pluginPath = "/opt/quillon/bin/plugin/tools/libPropDll.so";
    auto component = std::make_shared<RecordingPropComponent>();
    component->initResult = c.initResult;
    component->hasChests = c.hasChests;
    t.plugins.component = component;
    t.start();

    StartPropPlugin(*t.client);
    EXPECT_EQ(t.client->props.Prop_GameDllState, c.state);
    EXPECT_EQ(t.client->props.loaded(), c.kept);
    if (c.fileThere)
        EXPECT_EQ(t.plugins.requestedClass, "PropClient.PropDll");
}

// A missing file or a refused Initdll leaves the state NotStarted and drops the component.
// Otherwise the state is Running, or RunningWithChests when chests are offered.
INSTANTIATE_TEST_SUITE_P(Cases, PropPluginStart,
                         testing::Values(StartCase{false, true, true, PropState::NotStarted, false},
                                         StartCase{true, false, true, PropState::NotStarted, false},
                                         StartCase{true, true, false, PropState::Running, true},
                                         StartCase{true, true, true, PropState::RunningWithChests,
                                                   true}),
                         [](const auto& info) {
                             // Builds names such as File_Starts_Chests from the three inputs.
                             const StartCase& c = info.param;
                             return std::string(c.fileThere ? "File" : "NoFile") +
                                    (c.initResult ? "_Starts" : "_Refuses") +
                                    (c.hasChests ? "_Chests" : "_NoChests");
                         });

TEST(PropPlugin, LoginSentAndConnectionLostAreReported) {
    TestClient t;
    auto component = std::make_shared<RecordingPropComponent>();
    t.client->props.component = component;
    t.client->props.Prop_GameDllState = PropState::Running;
    t.start();
    // Four ticks after start the last state reported is (3, true); once the peer drops the socket
    // it becomes (3, false).
    t.tick(4);
    ASSERT_FALSE(component->states.empty());
    EXPECT_EQ(component->states.back(), std::make_pair(std::int16_t{3}, true));
    t.socket.dropByPeer();
    t.tick(2);
    EXPECT_EQ(component->states.back(), std::make_pair(std::int16_t{3}, false));
}

TEST(PropPlugin, UnloadShutsItDown) {
    TestClient t;
    auto component = std::make_shared<RecordingPropComponent>();
    t.client->props.component = component;
    t.client->props.Prop_GameDllState = PropState::Running;
    t.start();
    // Unloading calls the component's exit exactly once, releases the component and ends the
    // client.
    t.client->MainFormUnload();
    EXPECT_EQ(component->exits, 1);
    EXPECT_FALSE(t.client->props.loaded());
    EXPECT_TRUE(t.terminated());
}

} // namespace
} // namespace quillon::test
