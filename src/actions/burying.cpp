/*
 * Handles the burial of six cards. Bury checks that exactly six cards are raised, draws a trump if
 * the banker chose none, and sends one BankerAndTrump packet with the suit and the six card ids.
 * It then takes the cards out of the hand, lays out what is left and clears the bidding and burial
 * flags. BuryAutomatically raises a fixed set of images for the countdown, while the pointer
 * handlers keep the bury button's pictures and hide the bottom-card copies.
 */
#include "actions/burying.h"

#include "actions/card_selection.h"
#include "actions/trump_choice.h"
#include "app/client.h"
#include "net/send_queue.h"
#include "protocol/message_type.h"
#include "table/card_row.h"
#include "table/show_hand.h"

#include <cmath>
#include <vector>

namespace quillon {
namespace {

constexpr int kBuriedCards = 6;
constexpr std::size_t kTrumpOffset = 11;
constexpr std::uint8_t kBurial = 2;
constexpr std::size_t kCountOffset = 17;
constexpr std::size_t kIdentifiersOffset = 20;
constexpr int kSuitCount = 4;
// The burial's copies sit above the local play spot, each a fifth of a card right of the last.
constexpr double kBottomCopiesLeft = 65;
constexpr double kBottomCopiesDrop = 10;
constexpr int kCardStripDivisor = 5;
// The automatic burial takes the images of the six cards after the twelve dealt ones.
constexpr int kFirstBottomImage = 12;
constexpr int kLastBottomImage = 17;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// A banker who never chose gets a suit drawn with even odds.
void DrawTrumpIfNone(Client& client) {
    if (client.rules.TrumpSuit != kNoSuit)
        return;
    // Scaling the random value by four and truncating gives a power of 0 to 3 when the value stays
    // below one; the suit is then the single bit 1, 2, 4 or 8.
    const auto power = static_cast<int>(client.services.loop.random() * kSuitCount);
    client.rules.TrumpSuit = static_cast<std::uint16_t>(1U << power);
    MainForm& form = client.scene.mainForm;
    form.Ima_ZHS1.setPicture(TrumpIndicatorPicture(client.rules.TrumpSuit));
    form.Ima_ZHS1.setVisible(true);
}

// Copies each buried card into `img_Kpai` for the view-bottom button and closes its gap.
void TakeBuriedCardsOut(Client& client) {
    PositionRecord& hand = client.custom[kLocalPosition];
    MainForm& form = client.scene.mainForm;
    const double sx = client.table.LayoutScaleX;
    const double sy = client.table.LayoutScaleY;
    int buried = 0;
    int slot = 0;
    // The slot is not advanced after a removal, because the shift below moves the next card into
    // it. With slots 2 and 3 raised, slot 2 is examined twice and both cards are taken.
    while (slot < hand.count && buried < kBuriedCards) {
        if (!SlotRaised(client, slot)) {
            ++slot;
            continue;
        }
        Control& image = *HandImage(client, hand.slots[static_cast<std::size_t>(slot)].picture);
        Control& copy = form.img_Kpai[static_cast<std::size_t>(buried)];
        copy.setPicture(image.picture());
        // With a card 70 pixels wide, each copy sits 14 pixels to the right of the one before.
        copy.move(Round(hand.PlaySpotX - kBottomCopiesLeft * sx +
                        buried * image.width() / kCardStripDivisor),
                  Round(hand.PlaySpotY - image.height() + kBottomCopiesDrop * sy));
        copy.setVisible(true);
        copy.bringToFront();
        image.move(form.width() / 2 + form.left() - image.width() +
                       slot * image.width() / kCardStripDivisor,
                   form.height() / 2 + form.top() - image.height() / 2);
        // A buried card leaves the table face down.
        image.setVisible(false);
        for (int next = slot; next + 1 < hand.count; ++next)
            hand.slots[static_cast<std::size_t>(next)] =
                hand.slots[static_cast<std::size_t>(next + 1)];
        --hand.count;
        ++buried;
    }
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i)
        form.img_Kpai[i].setVisible(false);
}

void BuryButtonInput(Client& client, int, const PointerEvent& event) {
    Control& button = client.scene.mainForm.Img_KouPai;
    switch (event.action) {
    case PointerAction::Move:
        // Only a move with no mouse button held shows the hover picture, so the pressed picture
        // stays while dragging.
        if (event.button == MouseButton::None)
            button.setPicture(kBuryButtonHoverPicture);
        break;
    case PointerAction::Down:
        button.setPicture(kBuryButtonPressedPicture);
        break;
    case PointerAction::Up:
        button.setPicture(kBuryButtonHoverPicture);
        break;
    case PointerAction::Click:
        Bury(client);
        break;
    case PointerAction::DoubleClick:
        break;
    }
}

void BottomCardInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click)
        HideBottomView(client);
}

} // namespace

void Bury(Client& client) {
    const std::vector<CardCode> cards = RaisedCards(client).codes;
    // Any other count leaves the hand and the flags untouched and only brings up the kpzsbd
    // notice.
    if (static_cast<int>(cards.size()) != kBuriedCards) {
        client.scene.kpzsbd.centreOver(client.scene.mainForm);
        client.scene.kpzsbd.setVisible(true);
        client.scene.kpzsbd.setTopmost(true);
        return;
    }
    // This runs before the packet is built, so the trump byte is filled from a chosen or a drawn
    // suit.
    DrawTrumpIfNone(client);
    Packet packet = MakePacket(message::BankerAndTrump, client.ownSeat());
    packet[kTrumpOffset] = static_cast<std::uint8_t>(client.rules.TrumpSuit);
    packet[packet_offset::kSubCode] = kBurial;
    packet[kCountOffset] = kBuriedCards;
    // The identifiers fill bytes 20 to 25, in the slot order that RaisedCards returns.
    for (std::size_t m = 0; m < cards.size(); ++m)
        packet[kIdentifiersOffset + m] = CardIdOf(cards[m]);
    QueuePacket(client, packet);

    // cards was captured before the hand changes. TakeBuriedCardsOut then drops those slots, and
    // LayOutBuriedHand arranges the rest before ShowHand draws the new count.
    TakeBuriedCardsOut(client);
    LayOutBuriedHand(client);
    HandRules& rules = client.rules;
    rules.TrumpAnnounced = true;
    ShowHand(client, kLocalPosition, client.custom[kLocalPosition].count);
    MainForm& form = client.scene.mainForm;
    form.Time_Img.setVisible(false);
    form.Number.setVisible(false);
    rules.BurialPending = false;
    rules.BiddingInProgress = false;
    rules.BurialPhase = false;
    form.Img_KouPai.setVisible(false);
}

void BuryAutomatically(Client& client) {
    LowerRaisedCards(client);
    // These are picture indexes, not slots. Lowering everything first means only these six images
    // are raised, and Bury then counts only those of them still in the hand.
    for (int image = kLastBottomImage; image >= kFirstBottomImage; --image)
        RaisePicture(client, image);
    Bury(client);
}

void HideBottomView(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i)
        form.img_Kpai[i].setVisible(false);
}

void RestoreBuryButton(Client& client) {
    Control& button = client.scene.mainForm.Img_KouPai;
    // Only a visible button is reset.
    if (button.visible())
        button.setPicture(kBuryButtonPicture);
}

void RegisterBuryingInput(InputRouter& input) {
    input.onPointer("MainForm", "Img_KouPai", BuryButtonInput);
    input.onPointer("MainForm", "img_Kpai", BottomCardInput);
}

} // namespace quillon
