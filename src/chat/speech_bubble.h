#pragma once

#include <string>

namespace quillon {

class Client;

// A bubble's fade moves one step per tick of this many milliseconds. With the chat's values
// (peak 210, steps 8 and 4, hold 2000) a bubble lasts 329 ticks: about 5.3 seconds.
inline constexpr int kBubbleTickMs = 16;

// The values the chat handler shows a phrase with.
inline constexpr int kBubblePeak = 210;
inline constexpr int kBubbleFadeInStep = 8;
inline constexpr int kBubbleFadeOutStep = 4;
inline constexpr int kBubbleHold = 2000;

// Closes the position's bubble and makes a fresh one, parked off screen beside its place.
void CreateSpeechBubble(Client& client, int position);
// Moves the bubble to its place and fades the text in, holds it and fades it out.
void showMe(Client& client, int position, const std::string& text, int peak, int fadeInStep,
            int fadeOutStep, int hold);
void FadeTick(Client& client, int position);
// The table was minimised: bubbles stop and turn invisible. Restored: they go on.
void HideSpeechBubbles(Client& client);
void ResumeSpeechBubbles(Client& client);
// At exit.
void CloseSpeechBubbles(Client& client);

} // namespace quillon
