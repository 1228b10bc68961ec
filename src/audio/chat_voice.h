#pragma once

#include "audio/phrase_voice_file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

class Client;
struct UserRecord;

// Plays a phrase on the channel of its speaker, when voices are on.
void PlayPhraseVoice(Client& client, const PhraseVoice& voice);

// The regional voice of another player's first-list phrase, named by parts of the speaker's
// record and two bytes of the line; none when a part could lead outside the voice folder.
std::optional<std::string> RegionalVoiceFile(const UserRecord& speaker, std::uint8_t kind,
                                             std::uint8_t number);
// Plays the regional voice on the main voice, whatever the switches say.
void PlayRegionalVoice(Client& client, const UserRecord& speaker, std::uint8_t kind,
                       std::uint8_t number);

} // namespace quillon
