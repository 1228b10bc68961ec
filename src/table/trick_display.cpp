/*
 * Places and shows the bottom cards, the miniatures of won point cards and the previous trick on
 * the main form. ShowBottomCards loads each card's picture into img_Kpai and lines the images up
 * above the local play spot, scaled to the table. KeepPreviousTrick copies the img_tmpLast
 * pictures into img_LastLun when a trick closes. DisplayPreviousTrick and DisplayBottomCards show
 * those images, set a flag on client.table and start the display timer.
 */
#include "table/trick_display.h"

#include "app/client.h"
#include "table/display_timer.h"
#include "table/layout_scale.h"
#include "table/picture_loader.h"

namespace quillon {
namespace {

// Design-pixel offsets passed through ScaleX and ScaleY: card i sits at PlaySpotX - 65 + 18*i, 110
// above the spot. At scale 1 with the spot at (400, 500), card 0 is at (335, 390) and card 2 is at
// (371, 390).
constexpr int kBottomLeftOffset = 65;
constexpr int kBottomStep = 18;
constexpr int kBottomAboveSpot = 110;
// A point card's picture number is 800, plus 10 for each step of the suit's bit position, plus its
// miniature. A ten whose suit value is 4 gives 800 + 10*2 + 2 = 822.
constexpr int kPointCardPictures = 800;
constexpr int kPointCardSuitStep = 10;
constexpr int kFiveMiniature = 1;
constexpr int kTenMiniature = 2;
constexpr int kKingMiniature = 3;

// Only fives, tens and kings have miniatures; 0 means none, and ShowPointCard then does nothing.
int Miniature(CardCode card) {
    switch (RankOf(card)) {
    case kFive:
        return kFiveMiniature;
    case kTen:
        return kTenMiniature;
    case kKing:
        return kKingMiniature;
    default:
        return 0;
    }
}

} // namespace

void ShowBottomCards(Client& client, std::span<const CardCode> cards) {
    MainForm& form = client.scene.mainForm;
    const PositionRecord& local = client.custom[kLocalPosition];
    const auto& pictures = client.table.pictures.cards;
    // Stops at the shorter of the card list and the image array, so extra cards are not shown.
    for (std::size_t i = 0; i < cards.size() && i < form.img_Kpai.size(); ++i) {
        Control& image = form.img_Kpai[i];
        const int index = PictureIndexOf(cards[i]);
        // A card whose picture index is out of range keeps whatever picture the image had, but it
        // is still moved and shown.
        if (index >= 0 && index < static_cast<int>(pictures.size()))
            LoadPictureResource(pictures[static_cast<std::size_t>(index)], kGifResource, image);
        image.move(local.PlaySpotX - ScaleX(client, kBottomLeftOffset) +
                       ScaleX(client, kBottomStep * static_cast<int>(i)),
                   local.PlaySpotY - ScaleY(client, kBottomAboveSpot));
        image.setVisible(true);
        image.bringToFront();
    }
}

void ShowPointCard(Client& client, std::size_t member, CardCode card) {
    MainForm& form = client.scene.mainForm;
    if (member >= form.img_DeFen.size() || Miniature(card) == 0)
        return;
    const int picture =
        kPointCardPictures + kPointCardSuitStep * Log2Floor(SuitOf(card)) + Miniature(card);
    LoadPictureResource(picture, kGifResource, form.img_DeFen[member]);
    form.img_DeFen[member].setVisible(true);
}

void KeepPreviousTrick(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.img_LastLun[p].setPicture(form.img_tmpLast[p].picture());
}

void DisplayPreviousTrick(Client& client) {
    MainForm& form = client.scene.mainForm;
    // Only slot 0 is checked: no picture there means no trick has been kept yet, so the button
    // shows nothing and starts no timer.
    if (form.img_LastLun[0].picture() == Control::kNoPicture)
        return;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        form.img_LastLun[p].setVisible(true);
        form.img_LastLun[p].bringToFront();
    }
    // These flags tell the display timer which images it hides when it fires.
    client.table.PreviousTrickShown = true;
    StartDisplayTimer(client);
}

void DisplayBottomCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i) {
        form.img_Kpai[i].setVisible(true);
        form.img_Kpai[i].bringToFront();
    }
    client.table.BottomCardsShown = true;
    StartDisplayTimer(client);
}

} // namespace quillon
