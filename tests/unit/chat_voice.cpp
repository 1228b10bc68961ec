/*
 * Checks how chat voice file names are built and played. PhraseVoiceFile turns position, sex, list
 * and phrase into a name under the norvale folder. RegionalVoiceFile builds one under morvik from
 * the speaker's texts and rejects parts that could leave that folder. PlayPhraseVoice and
 * PlayRegionalVoice hand the names to the recording audio, which joins them to the process folder,
 * so SetUp fixes that folder and clears start-up sounds before each test.
 */
#include "audio/chat_voice.h"
#include "protocol/user_record.h"
#include "support/test_client.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Started = RecordingAudio::Started;
constexpr int kMain = RecordingAudio::kMainOutlet;
// The volume every phrase channel is expected to be set to.
constexpr int kChannelVolume = -800;

struct PhraseCase {
    PhraseVoice voice;
    const char* file;
};

class PhraseVoiceFiles : public testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseVoiceFiles, NamePositionSexListAndPhrase) {
    EXPECT_EQ(PhraseVoiceFile(GetParam().voice), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Chat, PhraseVoiceFiles,
    testing::Values(PhraseCase{{0, 0, 1, 1}, "/../common/norvale/v1000101.wav"},
                    PhraseCase{{2, 1, 1, 2}, "/../common/norvale/v3010102.wav"},
                    PhraseCase{{1, 0, 2, 9}, "/../common/norvale/v2000209.wav"},
                    // The tenth phrase is written without its leading zero.
                    PhraseCase{{3, 1, 2, 10}, "/../common/norvale/v4010210.wav"},
                    // Only the tenth: later numbers keep theirs.
                    PhraseCase{{3, 1, 1, 11}, "/../common/norvale/v40101011.wav"}));

struct RegionalCase {
    const char* text1;
    const char* text2;
    std::uint8_t kind;
    // Empty: no file may be named.
    const char* file;
};

class RegionalVoiceFiles : public testing::TestWithParam<RegionalCase> {};

TEST_P(RegionalVoiceFiles, KeepServerPartsInsideTheVoiceFolder) {
    const RegionalCase& c = GetParam();
    UserRecord speaker;
    speaker.UserText1 = c.text1;
    speaker.UserText2 = c.text2;
    speaker.UserByte = 1;
    // UserByte 1 puts 10 after the two texts, and the kind letter and the number 7 close the name.
    const auto file = RegionalVoiceFile(speaker, c.kind, 7);
    if (*c.file == '\0')
        EXPECT_FALSE(file.has_value());
    else
        EXPECT_EQ(file, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Chat, RegionalVoiceFiles,
    testing::Values(RegionalCase{"sc", "cd", 'a', "/../common/morvik/vsccd10a7.wav"},
                    RegionalCase{"A_1", "-z", 'Z', "/../common/morvik/vA_1-z10Z7.wav"},
                    RegionalCase{"", "", '5', "/../common/morvik/v1057.wav"},
                    RegionalCase{"..", "", 'a', ""}, RegionalCase{"a/b", "", 'a', ""},
                    RegionalCase{"sc", "c d", 'a', ""}, RegionalCase{"四川", "", 'a', ""},
                    RegionalCase{"sc", "cd", '/', ""}, RegionalCase{"sc", "cd", 0, ""},
                    RegionalCase{"sc", "cd", '.', ""}));

class ChatVoices : public testing::Test {
protected:
    void SetUp() override {
        t.process.folder = "/opt/quillon/bin";
        t.start();
        t.audio.started.clear();
    }
    TestClient t;
};

TEST_F(ChatVoices, TwoSpeakersOverlapAndOneSpeakerCutsItself) {
    Client& client = *t.client;
    // Speakers at different positions get their own channels and play side by side; a new phrase
    // from position 1 replaces the one on channel 1.
    PlayPhraseVoice(client, {1, 0, 1, 3});
    PlayPhraseVoice(client, {2, 1, 2, 4});
    EXPECT_TRUE(t.audio.channels[1].playing);
    EXPECT_TRUE(t.audio.channels[2].playing);
    EXPECT_EQ(t.audio.channels[1].volume, kChannelVolume);
    PlayPhraseVoice(client, {1, 0, 1, 5});
    EXPECT_EQ(t.audio.channels[1].path, "/opt/quillon/bin/../common/norvale/v2000105.wav");
    EXPECT_EQ(t.audio.channels[2].path, "/opt/quillon/bin/../common/norvale/v3010204.wav");
    EXPECT_EQ(t.audio.startedBelowCommon(),
              (std::vector<Started>{{1, "common/norvale/v2000103.wav", false},
                                    {2, "common/norvale/v3010204.wav", false},
                                    {1, "common/norvale/v2000105.wav", false}}));
    EXPECT_TRUE(t.audio.main.playing) << "the tune goes on beside the voices";
}

TEST_F(ChatVoices, PhrasesFollowTheVoiceSwitch) {
    // With the voice switch off, no phrase voice is started at all.
    t.client->sound.VoiceOn = false;
    PlayPhraseVoice(*t.client, {1, 0, 1, 3});
    EXPECT_TRUE(t.audio.started.empty());
}

TEST_F(ChatVoices, RegionalVoiceTakesTheMainVoiceWhateverTheSwitches) {
    Client& client = *t.client;
    client.sound.VoiceOn = false;
    client.sound.EffectsOn = false;
    UserRecord speaker;
    speaker.UserText1 = "sc";
    speaker.UserText2 = "cd";
    // The regional voice ignores both switches and takes the main outlet at volume 0 after one
    // stop; the default UserByte gives 00 in the name.
    PlayRegionalVoice(client, speaker, 'a', 12);
    EXPECT_EQ(t.audio.startedBelowCommon(),
              (std::vector<Started>{{kMain, "common/morvik/vsccd00a12.wav", false}}));
    EXPECT_EQ(t.audio.main.volume, 0);
    EXPECT_EQ(t.audio.stops, 1);
}

TEST_F(ChatVoices, RegionalVoiceWithAnUnsafeNameOnlyStopsTheMainVoice) {
    UserRecord speaker;
    // A name that climbs out of the folder gets no file, but the main voice is still stopped
    // first.
    speaker.UserText1 = "../../x";
    PlayRegionalVoice(*t.client, speaker, 'a', 1);
    EXPECT_TRUE(t.audio.started.empty());
    EXPECT_EQ(t.audio.stops, 1);
    EXPECT_FALSE(t.audio.main.playing);
}

} // namespace
} // namespace quillon::test
