/*
 * Drives the sound settings window by clicks on a seated test table and checks its layout, its
 * three switch rows, the background row, and how confirm and cancel keep or undo changes. The
 * fixture opens the window with the main form's AnNiu(3) button, flips a row through
 * Command2(row), and closes it through Command1(0) or Command1(1). Each test then reads the
 * client's SoundState, the recording audio, the plugin record or the table picture. A
 * parameterized suite runs the same toggle, confirm and cancel checks for the music, effects and
 * voice rows, and two plain tests build their own client for a small screen and a missing audio
 * device.
 */
#include "audio/sound_settings.h"
#include "support/recording_prop_component.h"
#include "support/seated_table.h"
#include "table/picture_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quillon::test {
namespace {

constexpr int kOnPicture = 174;
constexpr int kOffPicture = 175;
constexpr int kFirstBackgroundPicture = 176;
constexpr int kSecondBackgroundPicture = 177;
// The tune path begins with the process folder set in SetUp, so tune checks only match while that
// folder stays the same.
constexpr const char* kTunePath = "/opt/quillon/bin/../common/music/majiang.wav";

class SoundSettings : public SeatedTable {
protected:
    // The folder must be set before the base SetUp starts the client.
    void SetUp() override {
        t.process.folder = "/opt/quillon/bin";
        SeatedTable::SetUp();
    }
    VosSetForm& window() { return t.client->scene.VosSet; }
    // The same button opens and closes the window, as the first test shows by calling open twice.
    void open() { click("MainForm", "AnNiu(3)"); }
    void toggle(int row) { click("VosSet", "Command2(" + std::to_string(row) + ")"); }
    void confirm() { click("VosSet", "Command1(0)"); }
    void cancel() { click("VosSet", "Command1(1)"); }
    // Counts the recorded starts whose path is the tune, using Started::path as the projection, so
    // each fresh start of the tune adds one.
    long tuneStarts() const {
        return std::ranges::count(t.audio.started, std::string(kTunePath),
                                  &RecordingAudio::Started::path);
    }
    SoundState& sound() { return t.client->sound; }
};

TEST_F(SoundSettings, SettingsButtonShowsTheWindowAboveTheTablesRightEdgeAndHidesIt) {
    open();
    ASSERT_TRUE(window().visible());
    const MainForm& main = form();
    // The window's right edge lines up with the right edge of Pic1 in main form coordinates.
    EXPECT_EQ(window().left() + window().width(),
              main.left() + main.Pic1.left() + main.Pic1.width());
    // The window's bottom sits 100 above the bottom of Pic1.
    EXPECT_EQ(window().top() + window().height() + 100,
              main.top() + main.Pic1.top() + main.Pic1.height());
    EXPECT_EQ(window().opacity(), Form::kLayered);
    EXPECT_EQ(window().caption(), "音效设置");
    for (std::size_t row = 0; row < VosSetForm::kRows; ++row) {
        const Control& caption = window().Image1[row];
        const Control& toggle = window().Command2[row];
        EXPECT_TRUE(toggle.visible()) << row;
        EXPECT_EQ(toggle.left(), caption.left() + caption.width() + 20) << row;
        EXPECT_EQ(toggle.top(), caption.top() + 3) << row;
        // Rows 0 to 2 are the on and off switches and open showing on; row 3 is the background
        // row, which by default shows the second background picture.
        EXPECT_EQ(toggle.picture(), row < 3 ? kOnPicture : kSecondBackgroundPicture) << row;
    }
    EXPECT_EQ(window().Command1[0].left(), 28);
    EXPECT_EQ(window().Command1[0].top(), 264);
    EXPECT_EQ(window().Command1[1].left(), 28 + 98);
    EXPECT_EQ(window().Command1[0].picture(), 170);
    EXPECT_EQ(window().Command1[1].picture(), 172);
    open();
    EXPECT_FALSE(window().visible());
}

// With the local account's UserText1 set to "00", the background row opens on the first background
// picture instead.
TEST_F(SoundSettings, BackgroundToggleShowsTheFirstBackgroundForAccountsMarked00) {
    t.client->users[kLocalPosition].UserText1 = "00";
    open();
    EXPECT_EQ(window().Command2[3].picture(), kFirstBackgroundPicture);
}

// One row's switch: flipping it shows the off picture and changes the switch at once.
struct SwitchRow {
    const char* name;
    int row;
    // Member pointer to the SoundState switch this row drives; tests read it as sound().*flag.
    bool SoundState::*flag;
};

class SwitchRows : public SoundSettings, public testing::WithParamInterface<SwitchRow> {};

// The flag turns off at the toggle, before any confirm; cancel then restores both the flag and the
// on picture.
TEST_P(SwitchRows, ToggleAppliesAtOnceAndCancelTakesItBack) {
    const SwitchRow& c = GetParam();
    open();
    toggle(c.row);
    EXPECT_FALSE(sound().*c.flag);
    EXPECT_EQ(window().Command2[static_cast<std::size_t>(c.row)].picture(), kOffPicture);
    cancel();
    EXPECT_FALSE(window().visible());
    EXPECT_TRUE(sound().*c.flag);
    EXPECT_EQ(window().Command2[static_cast<std::size_t>(c.row)].picture(), kOnPicture);
}

// Reopening and cancelling without a toggle leaves the confirmed value, so cancel only restores
// what was in effect when the window was opened.
TEST_P(SwitchRows, ConfirmKeepsTheChange) {
    const SwitchRow& c = GetParam();
    open();
    toggle(c.row);
    confirm();
    EXPECT_FALSE(window().visible());
    open();
    cancel();
    EXPECT_FALSE(sound().*c.flag);
}

// Two toggles bring the switch back on, so cancel finds nothing to restore and the unchanged start
// count shows it plays no sound.
TEST_P(SwitchRows, TwoTogglesThenCancelChangeNothing) {
    const SwitchRow& c = GetParam();
    open();
    toggle(c.row);
    toggle(c.row);
    const auto startedBefore = t.audio.started.size();
    cancel();
    EXPECT_TRUE(sound().*c.flag);
    EXPECT_EQ(t.audio.started.size(), startedBefore);
}

// The name field becomes the test suffix, for example
// Window/SwitchRows.ConfirmKeepsTheChange/Music.
INSTANTIATE_TEST_SUITE_P(Window, SwitchRows,
                         testing::Values(SwitchRow{"Music", 0, &SoundState::MusicOn},
                                         SwitchRow{"Effects", 1, &SoundState::EffectsOn},
                                         SwitchRow{"Voices", 2, &SoundState::VoiceOn}),
                         [](const testing::TestParamInfo<SwitchRow>& info) {
                             return std::string(info.param.name);
                         });

// A count of two means cancel adds a fresh start of the tune rather than resuming the stopped one;
// it plays looped at the recorded volume.
TEST_F(SoundSettings, MusicOffStopsTheTuneAndCancelStartsItAgainFromTheBeginning) {
    open();
    toggle(0);
    EXPECT_FALSE(t.audio.main.playing);
    cancel();
    EXPECT_EQ(tuneStarts(), 2);
    EXPECT_TRUE(t.audio.main.playing);
    EXPECT_TRUE(t.audio.main.loop);
    EXPECT_EQ(t.audio.main.volume, 0);
}

// While music is off, dealing plays an effect on the main voice; turning music on again replaces
// it with the tune.
TEST_F(SoundSettings, MusicOnReplacesAnEffectOnTheMainVoice) {
    open();
    toggle(0);
    deal();
    EXPECT_NE(t.audio.main.path.find("sys010.wav"), std::string::npos);
    toggle(0);
    EXPECT_EQ(t.audio.main.path, kTunePath);
    EXPECT_TRUE(t.audio.main.playing);
}

// With a plugin attached and the props state Running, the effects toggle reports {1, false} and
// cancel reports {1, true}.
TEST_F(SoundSettings, EffectsRowTellsThePlugin) {
    auto plugin = std::make_shared<RecordingPropComponent>();
    t.client->props.component = plugin;
    t.client->props.Prop_GameDllState = PropState::Running;
    open();
    toggle(1);
    cancel();
    EXPECT_EQ(plugin->states, (std::vector<std::pair<std::int16_t, bool>>{{1, false}, {1, true}}));
}

// Toggling row 3 swaps Pic1 to the second table background, stretched; cancel brings back the
// first background and its switch picture.
TEST_F(SoundSettings, BackgroundRowRepaintsTheTableAndCancelRestoresIt) {
    open();
    toggle(3);
    EXPECT_EQ(form().Pic1.picture(), kTableBackground2);
    EXPECT_TRUE(form().Pic1.stretch());
    EXPECT_EQ(window().Command2[3].picture(), kSecondBackgroundPicture);
    cancel();
    EXPECT_EQ(form().Pic1.picture(), kTableBackground1);
    EXPECT_EQ(window().Command2[3].picture(), kFirstBackgroundPicture);
}

// Below scale 1 the background row is inert: neither the toggle nor cancel changes Pic1 or the
// switch picture, and secondBackground stays false. The free functions are called directly here
// instead of clicks.
TEST(SoundSettingsSmallScreen, BackgroundRowChangesNothingAndNeitherDoesCancel) {
    TestClient t;
    t.screen.screenWidth = 800;
    t.screen.screenHeight = 600;
    t.start();
    Client& client = *t.client;
    ASSERT_LT(client.table.LayoutScaleX, 1.0F);
    ToggleSoundSettings(client);
    const int picture = client.scene.VosSet.Command2[3].picture();
    SoundSettingsToggle(client, SoundSettingsRow::Background);
    EXPECT_EQ(client.scene.mainForm.Pic1.picture(), kTableBackground1);
    EXPECT_EQ(client.scene.VosSet.Command2[3].picture(), picture);
    SoundSettingsCancel(client);
    EXPECT_EQ(client.scene.mainForm.Pic1.picture(), kTableBackground1);
    EXPECT_EQ(client.scene.VosSet.Command2[3].picture(), picture);
    EXPECT_FALSE(client.soundSettings.secondBackground);
}

// Without an audio device the voices row opens showing off while the music row still shows on.
TEST(SoundSettingsWithoutDevice, VoicesRowShowsTheVoicesOff) {
    TestClient t;
    t.audio.deviceAvailable = false;
    t.start();
    ToggleSoundSettings(*t.client);
    EXPECT_EQ(t.client->scene.VosSet.Command2[2].picture(), kOffPicture);
    EXPECT_EQ(t.client->scene.VosSet.Command2[0].picture(), kOnPicture);
}

} // namespace
} // namespace quillon::test
