/*
 * Synthesises the table's sounds as 16-bit samples at kSampleRate. Each generator allocates a
 * silent float mix of fixed length, layers sine tones, mallet strikes and filtered noise onto it,
 * then passes it to Pcm to be clipped and scaled. Anything a layer would write past the mix's end
 * is dropped. kSounds pairs each generator with its file path, and the noise uses fixed seeds, so
 * every run gives identical samples.
 */
#include "art/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quillon::art {

namespace {

// Samples as floats in -1..1 until the end.
using Mix = std::vector<float>;

Mix Silence(double seconds) {
    // The length is truncated to whole samples: 0.06 s gives 1323.
    return Mix(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
}

// A sine with its octave, a quick attack and an exponential fade.
void AddTone(Mix& mix, double start, double frequency, double seconds, double level, double fade) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The level rises linearly over the first 5 ms, then decays as e^(-fade·t): a fade of 4.5
        // leaves about 0.26 after 0.3 s.
        const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * fade);
        const double phase = 2 * std::numbers::pi * frequency * t;
        mix[first + i] +=
            static_cast<float>(level * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
}

// A struck wooden bar: the note with a quickly fading fourth partial, like a marimba.
void AddMallet(Mix& mix, double start, double frequency, double seconds, double level) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.002);
        const double phase = 2 * std::numbers::pi * frequency * t;
        // The note decays at 9 per second and the fourth partial at 40, so the partial is nearly
        // gone after a tenth of a second.
        mix[first + i] += static_cast<float>(
            level * attack *
            (std::sin(phase) * std::exp(-t * 9) + 0.35 * std::sin(4 * phase) * std::exp(-t * 40)));
    }
}

// Low-passed noise with an exponential fade, for card and shuffle sounds.
void AddNoise(Mix& mix, double start, double seconds, double level, double fade, double smoothing,
              std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    double filtered = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        // Linear congruential step; the top 24 of its 32 bits become a value in -1..1.
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        // One-pole low-pass: a smaller smoothing factor gives a duller noise.
        filtered += (white - filtered) * smoothing;
        const double t = static_cast<double>(i) / kSampleRate;
        mix[first + i] += static_cast<float>(level * filtered * std::exp(-t * fade));
    }
}

std::vector<std::int16_t> Pcm(const Mix& mix) {
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const float value : mix)
        samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32000));
    return samples;
}

// A gentle pentatonic phrase over a bass, four bars that loop.
std::vector<std::int16_t> Tune() {
    constexpr std::array<double, 16> kMelody{523.3, 587.3, 659.3, 784.0, 659.3, 587.3,
                                             523.3, 440.0, 392.0, 440.0, 523.3, 587.3,
                                             659.3, 587.3, 523.3, 392.0};
    constexpr std::array<double, 4> kBass{130.8, 110.0, 98.0, 130.8};
    constexpr double kBeat = 0.3;
    // Sixteen beats of 0.3 s give 4.8 s. Melody notes last 1.4 beats and overlap the next note,
    // and the last note, starting at 4.5 s, is cut to 0.3 s by the mix's end.
    Mix mix = Silence(kBeat * kMelody.size());
    for (std::size_t i = 0; i < kMelody.size(); ++i)
        AddTone(mix, kBeat * static_cast<double>(i), kMelody[i], kBeat * 1.4, 0.22, 4.5);
    for (std::size_t i = 0; i < kBass.size(); ++i)
        AddTone(mix, kBeat * 4 * static_cast<double>(i), kBass[i], kBeat * 4, 0.18, 1.2);
    return Pcm(mix);
}

std::vector<std::int16_t> RaiseClick() {
    Mix mix = Silence(0.06);
    AddTone(mix, 0, 2200, 0.06, 0.35, 90);
    AddNoise(mix, 0, 0.02, 0.3, 200, 0.6, 1);
    return Pcm(mix);
}

std::vector<std::int16_t> LowerClick() {
    Mix mix = Silence(0.06);
    AddTone(mix, 0, 1300, 0.06, 0.35, 90);
    AddNoise(mix, 0, 0.02, 0.3, 200, 0.5, 2);
    return Pcm(mix);
}

std::vector<std::int16_t> HintChime() {
    Mix mix = Silence(0.45);
    AddTone(mix, 0, 880, 0.25, 0.35, 12);
    AddTone(mix, 0.12, 1318.5, 0.33, 0.35, 10);
    return Pcm(mix);
}

// A soft two-note knock, rising a fifth.
std::vector<std::int16_t> ButtonPop() {
    Mix mix = Silence(0.25);
    AddMallet(mix, 0, 523.3, 0.2, 0.4);
    AddMallet(mix, 0.06, 784.0, 0.19, 0.3);
    return Pcm(mix);
}

// A quick riffle of cards.
std::vector<std::int16_t> Deal() {
    Mix mix = Silence(0.7);
    // Twelve bursts of 0.05 s run back to back, the last ending at 0.6 s, and each has its own
    // seed so no two repeat.
    for (int i = 0; i < 12; ++i)
        AddNoise(mix, 0.05 * i, 0.05, 0.5, 70, 0.35, 10u + static_cast<std::uint32_t>(i));
    return Pcm(mix);
}

// A card slapped onto the felt.
std::vector<std::int16_t> CardPlayed() {
    Mix mix = Silence(0.15);
    AddNoise(mix, 0, 0.12, 0.7, 40, 0.25, 3);
    AddTone(mix, 0, 150, 0.1, 0.4, 35);
    return Pcm(mix);
}

// A wooden tick-tock, urgent without being shrill.
std::vector<std::int16_t> ClockWarning() {
    Mix mix = Silence(0.4);
    AddMallet(mix, 0, 1046.5, 0.2, 0.45);
    AddMallet(mix, 0.15, 784.0, 0.25, 0.45);
    return Pcm(mix);
}

// Each path is relative to the common folder described in TableSound; TableSounds returns the
// entries in this order.
constexpr std::array kSounds{
    TableSound{"music/majiang.wav", Tune},   TableSound{"pk/sys020.wav", RaiseClick},
    TableSound{"pk/sys030.wav", LowerClick}, TableSound{"pk/sys110.wav", HintChime},
    TableSound{"pk/sys080.wav", ButtonPop},  TableSound{"voices/sys010.wav", Deal},
    TableSound{"pk/sys070.wav", CardPlayed}, TableSound{"music/tishi.wav", ClockWarning},
};

} // namespace

std::span<const TableSound> TableSounds() {
    return kSounds;
}

} // namespace quillon::art
