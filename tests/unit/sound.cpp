/*
 * Tests the client's sound handling against RecordingAudio, which logs each started sound with its
 * outlet, path and loop flag. Sounds seats a table with the process folder set to a fixed path, so
 * files resolve to "../common/…" beside it, and adds helpers to deal, send play notices, press the
 * first card and read only the sounds started since mark(). SoundEvents runs one event per
 * SoundEvent value: prepare runs, the guarding SoundState switch is set, a mark is taken and then
 * the event happens, so only that event's sound is checked. The other tests cover the looping
 * table tune, turn warnings, volume and channel ranges, a missing file, a failing device and no
 * device.
 */
#include "audio/sound.h"
#include "actions/operation_buttons.h"
#include "support/seated_table.h"
#include "wire/play_notice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

using Started = RecordingAudio::Started;
constexpr int kMain = RecordingAudio::kMainOutlet;
constexpr const char* kTune = "common/music/majiang.wav";
constexpr const char* kRaiseClick = "common/pk/sys020.wav";
constexpr const char* kWarning = "common/music/tishi.wav";
// The volume the main outlet reports at full volume; lower levels give negative values.
constexpr int kFullVolumeOut = 0;

// A seated table whose sounds the tests read below the `common` folder.
class Sounds : public SeatedTable {
protected:
    void SetUp() override {
        // Set before SeatedTable::SetUp starts the client, since the tune's path is built from
        // this folder when the client starts.
        t.process.folder = "/opt/quillon/bin";
        SeatedTable::SetUp();
    }
    // Sounds started since the last mark.
    std::vector<Started> fresh() const {
        const auto all = t.audio.startedBelowCommon();
        // Drops the first m_mark entries of the recorded starts and returns the rest.
        return {all.begin() + static_cast<std::ptrdiff_t>(m_mark), all.end()};
    }
    void mark() { m_mark = t.audio.started.size(); }
    void playNotice(SeatFlag player, SeatFlag next, std::uint8_t state, std::uint8_t seconds,
                    CardCode card = 0) {
        deliver(wire::PlayNotice{.player = player,
                                 .next = next,
                                 .trickState = state,
                                 .cardCount = card != 0 ? std::uint8_t{1} : std::uint8_t{0},
                                 .cards = {card},
                                 .turnSeconds = seconds}
                    .encode());
    }
    // The local player leads the first trick of a dealt hand.
    void openLocalTurn(std::uint8_t seconds) {
        deal();
        // Player 0 hands the turn to the own seat with no trick open, so the local player leads.
        playNotice(0, kOwnSeat, wire::PlayNotice::kNoTrickOpen, seconds);
    }
    void pressFirstCard() { press("MainForm", "cardImage0(0)"); }
    static long Count(const std::vector<Started>& sounds, const std::string& path) {
        // Counts the sounds whose path equals the given one, by projecting each Started onto its
        // path.
        return std::ranges::count(sounds, path, &Started::path);
    }

    std::size_t m_mark = 0;
};

TEST(TableTune, StartsLoopingAtFullVolumeWhenTheClientStarts) {
    TestClient t;
    t.process.folder = "/opt/quillon/bin";
    // A bare TestClient is used, since Sounds would already have started the client in SetUp.
    t.start();
    ASSERT_EQ(t.audio.opens, 1);
    // The tune is the only sound and is the only one started with the loop flag set.
    EXPECT_EQ(t.audio.startedBelowCommon(), (std::vector<Started>{{kMain, kTune, true}}));
    EXPECT_EQ(t.audio.main.path, "/opt/quillon/bin/../common/music/majiang.wav");
    EXPECT_EQ(t.audio.main.volume, kFullVolumeOut);
    EXPECT_TRUE(t.client->sound.VoiceOn);
}

// Declared ahead because SoundEvent's function pointers take a SoundEvents&.
class SoundEvents;

// One sound event: what leads up to it, what sets it off, the file it plays once on the main
// voice and the switch that guards it.
struct SoundEvent {
    const char* name;
    void (*prepare)(SoundEvents&);
    void (*happen)(SoundEvents&);
    const char* file;
    // Pointer to the SoundState switch that happen() sets before the event.
    bool SoundState::*guard;
};

class SoundEvents : public Sounds, public testing::WithParamInterface<SoundEvent> {
public:
    static void Nothing(SoundEvents&) {}
    static void Deal(SoundEvents& table) { table.deal(); }
    static void PressCard(SoundEvents& table) { table.pressFirstCard(); }
    static void DealAndRaise(SoundEvents& table) {
        table.deal();
        table.pressFirstCard();
    }
    static void OpenTurn(SoundEvents& table) { table.openLocalTurn(30); }
    static void Hint(SoundEvents& table) { OperationClick(*table.t.client, kHintButton); }
    static void OtherPlayerPlays(SoundEvents& table) {
        table.playNotice(SeatOf(2), SeatOf(3), wire::PlayNotice::kTrickGoesOn, 30,
                         MakeCardCode(kClubs, kLowestRank, 0, 40));
    }

protected:
    // prepare runs before the switch is set and before the mark, so sounds made while getting
    // ready neither depend on the switch nor reach fresh().
    void happen(bool on) {
        const SoundEvent& event = GetParam();
        event.prepare(*this);
        t.client->sound.*event.guard = on;
        mark();
        event.happen(*this);
    }
};

TEST_P(SoundEvents, PlayOnceOnTheMainVoiceAtFullVolume) {
    happen(true);
    EXPECT_EQ(fresh(), (std::vector<Started>{{kMain, GetParam().file, false}}));
    EXPECT_EQ(t.audio.main.volume, kFullVolumeOut);
}

TEST_P(SoundEvents, StaySilentWhenTheirSwitchIsOff) {
    happen(false);
    EXPECT_TRUE(fresh().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundEvents,
    testing::Values(SoundEvent{"Deal", SoundEvents::Nothing, SoundEvents::Deal,
                               "common/voices/sys010.wav", &SoundState::EffectsOn},
                    SoundEvent{"CardRaised", SoundEvents::Deal, SoundEvents::PressCard, kRaiseClick,
                               &SoundState::EffectsOn},
                    SoundEvent{"CardLowered", SoundEvents::DealAndRaise, SoundEvents::PressCard,
                               "common/pk/sys030.wav", &SoundState::EffectsOn},
                    SoundEvent{"HintButton", SoundEvents::OpenTurn, SoundEvents::Hint,
                               "common/pk/sys110.wav", &SoundState::EffectsOn},
                    SoundEvent{"CardPlayed", SoundEvents::Deal, SoundEvents::OtherPlayerPlays,
                               "common/pk/sys070.wav", &SoundState::EffectsOn}),
    [](const testing::TestParamInfo<SoundEvent>& info) { return std::string(info.param.name); });

// Both passes run on the same seated table; VoiceOn alone decides whether the warnings play.
TEST_F(Sounds, TurnClockWarnsInEachOfItsLastSixSeconds) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        t.client->sound.VoiceOn = on;
        openLocalTurn(9);
        mark();
        seconds(3);
        EXPECT_EQ(Count(fresh(), kWarning), 0) << "three seconds into a nine-second turn";
        // A nine-second turn warns in seconds 4 to 9, one sound each: six warnings, or none with
        // the voices off.
        seconds(10);
        EXPECT_EQ(Count(fresh(), kWarning), on ? 6 : 0);
    }
}

TEST_F(Sounds, ClickDuringTheTuneStopsItForGood) {
    ASSERT_EQ(t.audio.main.path, "/opt/quillon/bin/../common/music/majiang.wav");
    deal();
    pressFirstCard();
    seconds(30);
    // The tune was started only once: the click took the main outlet, and thirty seconds later the
    // tune has not come back.
    EXPECT_EQ(Count(t.audio.startedBelowCommon(), kTune), 1);
    EXPECT_NE(t.audio.main.path.find("sys020.wav"), std::string::npos);
}

TEST_F(Sounds, MainVolumeTakesOnlyLevelsUpToFull) {
    Client& client = *t.client;
    // Levels 0 to 3000 map to level − 3000: 1500 gives −1500 and 0 gives −3000.
    SetMainVolume(client, 1500);
    EXPECT_EQ(t.audio.main.volume, -1500);
    // Out-of-range levels leave the last volume in place rather than clamping it.
    for (const int level : {3001, -1, 100000}) {
        SetMainVolume(client, level);
        EXPECT_EQ(t.audio.main.volume, -1500) << level;
    }
    SetMainVolume(client, 0);
    EXPECT_EQ(t.audio.main.volume, -3000);
}

TEST_F(Sounds, OnlyChannelsZeroToThreePlay) {
    mark();
    // Channels −1 and 4 start nothing; 0 and 3 each play once, without the loop flag.
    for (const int channel : {-1, 4, 0, 3})
        PlayOnChannel(*t.client, "/v.wav", channel);
    EXPECT_EQ(fresh(), (std::vector<Started>{{0, "/v.wav", false}, {3, "/v.wav", false}}));
    EXPECT_EQ(t.audio.channels[3].volume, -800);
}

TEST_F(Sounds, MissingFilePlaysNothingAndKeepsTheVoices) {
    // A missing file starts nothing and stops the main outlet, but unlike a failing device it
    // leaves the voices on.
    t.audio.missingFiles.insert("/opt/quillon/bin/../common/pk/sys020.wav");
    deal();
    mark();
    pressFirstCard();
    EXPECT_TRUE(fresh().empty());
    EXPECT_FALSE(t.audio.main.playing);
    EXPECT_TRUE(t.client->sound.VoiceOn);
}

TEST_F(Sounds, FailingDeviceTurnsTheVoicesOff) {
    deal();
    // The device fails only after the deal, so the failure comes from the card press.
    t.audio.failing = true;
    pressFirstCard();
    EXPECT_FALSE(t.client->sound.VoiceOn);
}

TEST_F(Sounds, ExitStopsTheMainVoice) {
    t.client->MainFormUnload();
    EXPECT_EQ(t.audio.stops, 1);
    EXPECT_FALSE(t.audio.main.playing);
}

// Without a device the voices start off while the music and effects switches stay on; every sound
// call then does nothing and the client neither shows a dialog nor exits.
TEST(NoSoundDevice, ClientStartsSilentlyWithTheVoicesOff) {
    TestClient t;
    t.audio.deviceAvailable = false;
    t.start();
    EXPECT_FALSE(t.client->sound.VoiceOn);
    EXPECT_TRUE(t.client->sound.MusicOn);
    EXPECT_TRUE(t.client->sound.EffectsOn);
    PlayEffect(*t.client, sound_file::kCardRaised, true);
    StopMain(*t.client);
    PlayOnChannel(*t.client, "/voice.wav", 1);
    EXPECT_TRUE(t.audio.started.empty());
    EXPECT_EQ(t.audio.stops, 0);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(t.terminated());
}

} // namespace
} // namespace quillon::test
