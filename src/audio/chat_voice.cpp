#include "audio/chat_voice.h"

#include "app/client.h"
#include "audio/sound.h"
#include "protocol/user_record.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr const char* kRegionalFolder = "/../common/morvik/v";
constexpr const char* kVoiceExtension = ".wav";

// Names that reach a file path from the server keep to a small, harmless alphabet.
bool SafeNamePart(std::string_view part) {
    return std::ranges::all_of(part, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

} // namespace

void PlayPhraseVoice(Client& client, const PhraseVoice& voice) {
    if (client.sound.VoiceOn)
        PlayOnChannel(client, SoundPath(client, PhraseVoiceFile(voice)), voice.speaker);
}

std::optional<std::string> RegionalVoiceFile(const UserRecord& speaker, std::uint8_t kind,
                                             std::uint8_t number) {
    const std::string kindText(1, static_cast<char>(kind));
    if (!SafeNamePart(speaker.UserText1) || !SafeNamePart(speaker.UserText2) ||
        !SafeNamePart(kindText))
        return std::nullopt;
    return kRegionalFolder + speaker.UserText1 + speaker.UserText2 +
           std::to_string(speaker.UserByte) + "0" + kindText + std::to_string(number) +
           kVoiceExtension;
}

// A name that cannot be a voice file stops the main voice like a missing file does.
void PlayRegionalVoice(Client& client, const UserRecord& speaker, std::uint8_t kind,
                       std::uint8_t number) {
    StopMain(client);
    const std::optional<std::string> file = RegionalVoiceFile(speaker, kind, number);
    if (!file)
        return;
    PlayMain(client, SoundPath(client, *file), false);
    SetMainVolume(client, kFullVolume);
}

} // namespace quillon
