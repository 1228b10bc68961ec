/*
 * Synthesises a short voiced contour for every phrase voice and hands each one, with its path, to
 * a caller-supplied writer. WritePhraseVoices walks every speaker, sex, list and phrase in nested
 * order. For each voice, PhraseContour derives a base pitch, a syllable count, a vowel and
 * per-syllable tones from those numbers. It renders the syllables into a float mix through
 * AddSyllable, then clamps and scales the mix to 16-bit samples. The walk stops at the first voice
 * the writer rejects and returns false.
 */
#include "art/voice_synth.h"

#include "art/sound_synth.h"
#include "audio/phrase_voice_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace quillon::art {
namespace {

// Only its length is used: that many leading characters are cut from each voice file path before
// it reaches the writer.
constexpr std::string_view kBelowCommon = "/../common/";
constexpr double kSyllableSeconds = 0.16;
constexpr int kHarmonics = 8;

// Harmonic weights of two vowels, so the lists sound like different words.
constexpr double kVowelA[kHarmonics] = {1.0, 0.8, 0.9, 0.5, 0.3, 0.2, 0.12, 0.08};
constexpr double kVowelO[kHarmonics] = {1.0, 0.9, 0.35, 0.15, 0.1, 0.05, 0.03, 0.02};

// A voiced syllable gliding from one pitch to another with a little vibrato.
void AddSyllable(std::vector<float>& mix, double start, double from, double to,
                 const double (&vowel)[kHarmonics]) {
    // Start and length are truncated to whole samples, and the loop also stops at the end of
    // `mix`, so a syllable running past the buffer is cut short instead of writing out of bounds.
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(kSyllableSeconds * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = t / kSyllableSeconds;
        // The pitch glides linearly from `from` to `to` across the syllable, multiplied by a 6 Hz
        // vibrato of plus or minus 1%.
        const double pitch =
            (from + (to - from) * along) * (1 + 0.01 * std::sin(2 * std::numbers::pi * 6 * t));
        // Phase accumulates the instantaneous pitch sample by sample, so the waveform stays
        // continuous while the pitch changes; computing sin(2πft) with a changing f would make it
        // jump.
        phase += 2 * std::numbers::pi * pitch / kSampleRate;
        // A half-sine envelope is 0 at both ends and 1 at the midpoint, so each syllable fades in
        // and out without a click.
        const double envelope = std::sin(std::numbers::pi * along);
        double sample = 0;
        for (int h = 0; h < kHarmonics; ++h)
            sample += vowel[h] * std::sin((h + 1) * phase) / (h + 1);
        // Overlapping syllables add together and may exceed 1; PhraseContour clamps them
        // afterwards.
        mix[first + i] += static_cast<float>(0.3 * envelope * sample);
    }
}

std::vector<std::int16_t> PhraseContour(const PhraseVoice& voice) {
    // Women speak about an octave above men; each seat has a voice of its own.
    const double base = (voice.sex != 0 ? 120.0 : 220.0) * (1 + 0.06 * voice.speaker);
    // Gives 2 to 4 syllables: phrase 5 gives 2 + 5 % 3 = 4.
    const int syllables = 2 + voice.phrase % 3;
    std::vector<float> mix(
        static_cast<std::size_t>((syllables + 1) * kSyllableSeconds * kSampleRate), 0.0F);
    // List 1 gets kVowelA; every other list gets kVowelO.
    const auto& vowel = voice.list == 1 ? kVowelA : kVowelO;
    for (int s = 0; s < syllables; ++s) {
        // The phrase number picks the tones of its syllables, as a melody of speech.
        const int tone = (voice.phrase * 7 + s * 3) % 5;
        const double from = base * (1 + 0.08 * tone);
        const double to = base * (1 + 0.08 * ((tone + voice.phrase) % 5));
        AddSyllable(mix, s * kSyllableSeconds * 1.1, from, to, vowel);
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const float value : mix)
        samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * 32000));
    return samples;
}

} // namespace

bool WritePhraseVoices(
    const std::function<bool(const std::string& path, const std::vector<std::int16_t>&)>& write) {
    for (Position speaker = 0; speaker < kPositionCount; ++speaker)
        for (std::uint8_t sex = 0; sex < 2; ++sex)
            for (int list = 1; list <= kPhraseLists; ++list)
                for (int phrase = 1; phrase <= kVoicedPhrases; ++phrase) {
                    const PhraseVoice voice{speaker, sex, list, phrase};
                    const std::string path = PhraseVoiceFile(voice).substr(kBelowCommon.size());
                    if (!write(path, PhraseContour(voice)))
                        return false;
                }
    return true;
}

} // namespace quillon::art
