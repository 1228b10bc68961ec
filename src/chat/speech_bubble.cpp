/*
 * Shows the players' speech bubbles as shaped, fading windows, one per position, each with its own
 * fade timer. CreateSpeechBubble sizes a bubble to its catalog picture and parks it off screen
 * with the timer running. showMe moves the bubble to its seat and stores the fade values in
 * ChatState. Each tick runs FadeTick, which raises and then lowers the opacity and parks the
 * bubble again when it is done. Places are twips from the main window's corner, turned into pixels
 * with the layout scale.
 */
#include "chat/speech_bubble.h"

#include "app/client.h"
#include "table/picture_catalog.h"

#include <cmath>

namespace quillon {
namespace {

constexpr int kTwipsPerPixel = 15;

struct BubblePlace {
    int left;
    int top;
    int textLeft;
    int textTop;
};

// Twips from the main window's corner, and of the text inside the bubble.
constexpr std::array<BubblePlace, kPositionCount> kPlaces = {{
    {1500, 8550, 260, 180},
    {1050, 3000, 570, 350},
    {6150, 1050, 450, 620},
    {11400, 3000, 270, 470},
}};

int Pixels(double twips, float scale) {
    // 1500 twips at scale 1.0 are 100 pixels, and at scale 0.78125 they are 78.125, rounded to 78.
    return static_cast<int>(std::nearbyint(twips * scale / kTwipsPerPixel));
}

SpeakBoxForm& Box(Client& client, int position) {
    return client.scene.speakBox(static_cast<std::size_t>(position));
}

Timer& FadeTimer(Client& client, int position) {
    return *client.tmrFadeIn[static_cast<std::size_t>(position)];
}

BubbleFade& Fade(Client& client, int position) {
    return client.chat.bubbles[static_cast<std::size_t>(position)];
}

int PlaceLeft(const Client& client, int position) {
    return client.scene.mainForm.left() +
           Pixels(kPlaces[static_cast<std::size_t>(position)].left, client.table.LayoutScaleX);
}

int PlaceTop(const Client& client, int position) {
    return client.scene.mainForm.top() +
           Pixels(kPlaces[static_cast<std::size_t>(position)].top, client.table.LayoutScaleY);
}

// Off screen beside its place: the side bubbles to the left, the others above.
void Park(Client& client, int position, int distance) {
    SpeakBoxForm& box = Box(client, position);
    // Positions 0 and 1 go `distance` widths to the left of the screen edge at their own top. The
    // others go `distance` heights above it at their own left.
    if (position <= 1)
        box.setGeometry(-distance * box.width(), PlaceTop(client, position), box.width(),
                        box.height());
    else
        box.setGeometry(PlaceLeft(client, position), -distance * box.height(), box.width(),
                        box.height());
}

void PlaceAtSeat(Client& client, int position) {
    SpeakBoxForm& box = Box(client, position);
    box.setGeometry(PlaceLeft(client, position), PlaceTop(client, position), box.width(),
                    box.height());
}

} // namespace

void CreateSpeechBubble(Client& client, int position) {
    SpeakBoxForm& box = Box(client, position);
    FadeTimer(client, position).setEnabled(false);
    box.setLoaded(false);
    const int picture = kSpeakBoxFirst + position;
    // A picture missing from the catalog gives a bubble of zero size.
    const PictureSize size = CatalogPictureSize(picture).value_or(PictureSize{});
    box.setGeometry(box.left(), box.top(), size.width, size.height);
    box.picSplash.setGeometry(0, 0, size.width, size.height);
    box.picSplash.setPicture(picture);
    box.setShapePicture(picture);
    // Two spaces mark a bubble with no phrase yet, and ResumeSpeechBubbles uses them to tell such
    // a bubble from one showing a phrase.
    box.labPhrase.setCaption("  ");
    const BubblePlace& place = kPlaces[static_cast<std::size_t>(position)];
    const int textLeft = Pixels(place.textLeft, client.table.LayoutScaleX);
    const int textTop = Pixels(place.textTop, client.table.LayoutScaleY);
    // The text is inset by textLeft on both sides and runs down to the bottom.
    box.labPhrase.setGeometry(textLeft, textTop, size.width - 2 * textLeft, size.height - textTop);
    box.labPhrase.bringToFront();
    Park(client, position, 1);
    // With zero fade values the running timer changes nothing, because the level stays at 0 and
    // never passes peak plus hold.
    Fade(client, position) = {};
    box.setOpacity(0);
    box.setTopmost(true);
    box.setVisible(true);
    FadeTimer(client, position).setEnabled(true);
}

void showMe(Client& client, int position, const std::string& text, int peak, int fadeInStep,
            int fadeOutStep, int hold) {
    if (position < 0 || position >= kPositionCount)
        return;
    PlaceAtSeat(client, position);
    BubbleFade& fade = Fade(client, position);
    fade.peak = static_cast<std::int16_t>(peak);
    fade.fadeInStep = static_cast<std::int16_t>(fadeInStep);
    fade.fadeOutStep = static_cast<std::int16_t>(fadeOutStep);
    fade.hold = static_cast<std::int16_t>(hold);
    Box(client, position).labPhrase.setCaption(text);
    FadeTimer(client, position).setEnabled(true);
    fade.level = 0;
}

void FadeTick(Client& client, int position) {
    BubbleFade& fade = Fade(client, position);
    SpeakBoxForm& box = Box(client, position);
    fade.level = static_cast<std::int16_t>(fade.level + fade.fadeInStep);
    // The opacity follows the level only while the level is below the peak. Between the peak and
    // peak plus hold it stays where it was.
    if (fade.level < fade.peak)
        box.setOpacity(fade.level);
    if (fade.level <= fade.peak + fade.hold)
        return;
    // Take peak 200, fade-in 20, hold 40 and fade-out 25. The level passes 240 at 260 on the 13th
    // tick. The peak then falls 175, 150 and on down, reaching 0 on the 8th fall, when the bubble
    // stops and parks.
    fade.peak = static_cast<std::int16_t>(fade.peak - fade.fadeOutStep);
    box.setOpacity(std::max<int>(0, fade.peak));
    if (fade.peak > 1)
        return;
    FadeTimer(client, position).setEnabled(false);
    box.labPhrase.setCaption({});
    // The bubble parks two sizes away here, where creation parks it one size away.
    Park(client, position, 2);
}

void HideSpeechBubbles(Client& client) {
    for (int position = 0; position < kPositionCount; ++position) {
        // Only loaded bubbles are hidden, and their phrases and places are kept for
        // ResumeSpeechBubbles.
        if (!Box(client, position).loaded())
            continue;
        FadeTimer(client, position).setEnabled(false);
        Box(client, position).setOpacity(0);
    }
}

void ResumeSpeechBubbles(Client& client) {
    for (int position = 0; position < kPositionCount; ++position) {
        SpeakBoxForm& box = Box(client, position);
        if (!box.loaded())
            continue;
        FadeTimer(client, position).setEnabled(true);
        // A bubble still showing its phrase goes back to its place; a faded one stays parked.
        if (!box.labPhrase.caption().empty() && box.labPhrase.caption() != "  ")
            PlaceAtSeat(client, position);
        box.setVisible(true);
    }
}

void CloseSpeechBubbles(Client& client) {
    for (int position = 0; position < kPositionCount; ++position) {
        // Every position is stopped and unloaded, whether it was loaded or not.
        FadeTimer(client, position).setEnabled(false);
        Box(client, position).setLoaded(false);
    }
}

} // namespace quillon
