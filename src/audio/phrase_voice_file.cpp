/*
 * Builds the file name of a phrase voice from position, sex, list and phrase, with a '0' between
 * parts.
 */
#include "audio/phrase_voice_file.h"

namespace quillon {
namespace {

constexpr const char* kPhraseFolder = "/../common/norvale/v";
constexpr int kPhraseWithoutZero = 10;

} // namespace

std::string PhraseVoiceFile(const PhraseVoice& voice) {
    // Phrase 10 stays as it is; any other gets a leading zero, so 2 gives "02".
    const std::string phrase = voice.phrase == kPhraseWithoutZero
                                   ? std::to_string(voice.phrase)
                                   : "0" + std::to_string(voice.phrase);
    return kPhraseFolder + std::to_string(voice.speaker + 1) + "0" + std::to_string(voice.sex) +
           "0" + std::to_string(voice.list) + phrase + ".wav";
}

} // namespace quillon
