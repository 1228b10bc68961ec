/*
 * Handles the deal, bidding and banker packets of a hand. `OnDeal` marks a hand in progress, tells
 * the active plug-in about the deal, releases held prop packets on the first deal, resets the
 * table for a full deal, stops the between-hand clocks, shows a notice for a repeated deal and
 * lays out the twelve local cards. `OnBidStep` keeps the highest bid and shows bid or pass
 * bubbles. `OnBankerAndTrump` either names the banker, who takes the bottom cards or is shown
 * waiting, or announces trump. The `HandRules` flags set here (`LocalMustAct`,
 * `BiddingInProgress`, `TrumpChoicePending`, `BurialPending`) record whose action the table waits
 * for.
 */
#include "wire/deal_messages.h"
#include "actions/action_buttons.h"
#include "actions/action_countdown.h"
#include "actions/bidding.h"
#include "actions/trump_choice.h"
#include "app/client.h"
#include "audio/sound.h"
#include "lobby/lobby.h"
#include "net/send_queue.h"
#include "props/prop_component.h"
#include "props/prop_display.h"
#include "protocol/handlers.h"
#include "table/card_picture.h"
#include "table/card_row.h"
#include "table/clock_digits.h"
#include "table/display_timer.h"
#include "table/hand_fans.h"
#include "table/layout_scale.h"
#include "table/picture_loader.h"
#include "table/show_hand.h"
#include "table/table_reset.h"
#include "table/trick_display.h"

#include <array>

namespace quillon {
namespace {

using wire::BankerAndTrump;
using wire::BidStep;

// The byte 8 value of a full deal; any other value skips the table reset and the hand layout.
constexpr std::uint8_t kFullDeal = 12;
constexpr int kDealtCards = 12;
constexpr int kBottomCards = 6;
// The kind passed to `rec_state` as on at each deal.
constexpr int kDealState = 2;
// The repeat-deal notice stays for 1.5 s at these unscaled coordinates.
constexpr int kRedealWaitMs = 1500;
constexpr int kRedealLeft = 350;
constexpr int kRedealTop = 320;
// Indices into the `Operation` buttons.
constexpr std::size_t kViewBottomButton = 3;
constexpr std::size_t kLastTrickButton = 4;
constexpr std::size_t kHintButton = 5;

// A bid bubble is picture 700 + 10 × position + (bid − 55) / 5: position 2 bidding 65 gives 700 +
// 20 + 2 = 722.
constexpr int kLowestBid = 55;
constexpr int kBidStep = 5;
constexpr int kFirstBidBubble = 700;
constexpr int kBubblesPerPosition = 10;
// A pass bubble is picture 229 + 3 × position: position 2 gives 235.
constexpr int kFirstPassBubble = 229;
constexpr int kPassBubbleStep = 3;

// Below this bid the banker's bottom cards are shown to everybody.
constexpr int kHiddenBottomBid = 70;
struct Place {
    int left;
    int top;
};
// The banker mark's place for each position, in unscaled pixels that `NameBanker` passes through
// `ScaleX` and `ScaleY`.
constexpr std::array<Place, kPositionCount> kBankerMarkPlaces = {
    {{818, 550}, {112, 170}, {608, 112}, {816, 170}}};

// The prop packets held back over the break between hands go out with the first deal.
void ReleaseHeldProps(Client& client) {
    // A slot is sent only if it was captured and is not armed; every slot is then cleared, and a
    // type byte of 0 marks it empty.
    for (HeldPropPacket& slot : client.net.heldProp) {
        if (slot.captured && !slot.armed)
            QueuePacket(client, slot.packet);
        slot.captured = false;
        slot.packet[packet_offset::kType] = 0;
    }
}

void StopBetweenHandClocks(Client& client) {
    client.TimerKeepAlive->setEnabled(false);
    // The exit form is unloaded only while it is visible.
    if (client.scene.frmExit.visible())
        client.scene.frmExit.setLoaded(false);
    client.net.duties.ContinueClock.disable();
    client.table.TurnTime = 0;
    client.net.duties.TurnClock.disable();
}

// The cards were dealt again without a card played: say so for a moment first.
void ShowRedeal(Client& client) {
    Control& notice = client.scene.mainForm.Img_fpdd;
    notice.move(ScaleX(client, kRedealLeft), ScaleY(client, kRedealTop));
    notice.setVisible(true);
    notice.bringToFront();
    // `OnDeal` checks `terminated()` after this wait before drawing anything more.
    client.services.loop.wait(kRedealWaitMs);
}

// Puts hand slot `slot` with image `slot` at place `place` of a row of `rowCount` cards.
void PlaceHandCard(Client& client, int slot, CardCode code, int place, int rowCount) {
    PositionRecord& hand = client.custom[kLocalPosition];
    const auto member = static_cast<std::size_t>(slot);
    // Hand slot and card image share an index: slot 13 uses `cardImage0[13]`.
    hand.slots[member] = {code, static_cast<std::int16_t>(slot)};
    Control& image = client.scene.mainForm.cardImage0[member];
    image.setStretch(true);
    SetCardPicture(client, kLocalPosition, slot, PictureIndexOf(code));
    // Every card shares the top `HandBaseTop`; `PlaceRow` gives the left for `place` in a row of
    // `rowCount` cards.
    image.move(PlaceRow(client, hand.HandSpotX, rowCount, place, image.width()),
               client.table.HandBaseTop);
    image.setVisible(true);
    image.bringToFront();
    // Each placed card adds one to the count, so a fresh hand must start from 0.
    ++hand.count;
}

void DealLocalHand(Client& client, const wire::Deal& deal) {
    client.scene.mainForm.Img_fpdd.setVisible(false);
    PlayEffect(client, sound_file::kDeal, client.sound.EffectsOn);
    client.custom[kLocalPosition].count = 0;
    for (int i = 0; i < kDealtCards; ++i)
        PlaceHandCard(client, i, deal.cards[static_cast<std::size_t>(i)], i, kDealtCards);
    ShowHand(client, kLocalPosition, kDealtCards);
    // Each other position gets twelve cards with slot pictures 0..11; their card codes are not set
    // here.
    for (Position p = 1; p < kPositionCount; ++p) {
        PositionRecord& record = client.custom[static_cast<std::size_t>(p)];
        record.count = kDealtCards;
        for (int i = 0; i < kDealtCards; ++i)
            record.slots[static_cast<std::size_t>(i)].picture = static_cast<std::int16_t>(i);
    }
    ShowDealtFans(client);
    MainForm& form = client.scene.mainForm;
    // These are raised after the new card images so that the markers and the bank stay on top.
    for (std::size_t i = 0; i < form.shanImage.size(); ++i)
        form.shanImage[i].bringToFront();
    for (Control* control :
         {&form.imgLocation, &form.Location, &form.imgword1, &form.imgword2, &form.Bank})
        control->bringToFront();
}

void ShowBidBubble(Client& client, Position p, const BidStep& step) {
    if (p == kLocalPosition)
        return;
    Control& bubble = client.scene.mainForm.Speak[static_cast<std::size_t>(p)];
    const int bid = step.bid;
    const int picture =
        step.answer == BidStep::kBidMade
            ? (bid - kLowestBid) / kBidStep + kFirstBidBubble + kBubblesPerPosition * p
            : kFirstPassBubble + kPassBubbleStep * p;
    // A bid outside 55..100 has no bubble and leaves the last one in place.
    LoadPictureResource(picture, kGifResource, bubble);
    bubble.setVisible(true);
    bubble.bringToFront();
}

void AnnounceTrump(Client& client, std::uint16_t suit) {
    client.rules.TrumpSuit = suit;
    client.rules.TrumpAnnounced = true;
    // The local hand is shown again after `TrumpSuit` is set.
    ShowHand(client, kLocalPosition, client.custom[kLocalPosition].count);
    Control& indicator = client.scene.mainForm.Ima_ZHS1;
    // A flag that is no suit keeps the current picture.
    LoadPictureResource(TrumpIndicatorPicture(suit), kGifResource, indicator);
    indicator.setVisible(true);
}

// The local banker takes the six bottom cards into hand, after the twelve dealt ones.
void TakeBottomCards(Client& client, const BankerAndTrump& banker) {
    PositionRecord& hand = client.custom[kLocalPosition];
    // Without a dealt hand (a banker message out of order) there is nothing to add the cards to.
    if (hand.count != kDealtCards)
        return;
    for (int i = 0; i < kBottomCards; ++i)
        PlaceHandCard(client, kDealtCards + i, banker.bottom[static_cast<std::size_t>(i)],
                      kDealtCards + i, kDealtCards);
    ShowHand(client, kLocalPosition, hand.count);
    MainForm& form = client.scene.mainForm;
    // Every card is moved to its place in a row of `hand.count`, which is 18 here.
    for (int j = 0; j < hand.count; ++j) {
        Control& image = form.cardImage0[static_cast<std::size_t>(
            hand.slots[static_cast<std::size_t>(j)].picture)];
        image.setLeft(PlaceRow(client, hand.HandSpotX, hand.count, j, image.width()));
        image.setVisible(true);
        image.bringToFront();
    }
    for (Control* control :
         {&form.imgLocation, &form.imgword1, &form.imgword2, &form.Location, &form.Bank})
        control->bringToFront();
}

void NameBanker(Client& client, const BankerAndTrump& banker) {
    const Position p = PositionOf(banker.seat, client.ownSeat());
    client.rules.Banker = p;
    Scene& scene = client.scene;
    if (p != kLocalPosition) {
        // The bottom cards are shown when the highest bid is below 70: 65 shows them, 70 does not.
        if (client.rules.HighestBid < kHiddenBottomBid) {
            ShowBottomCards(client, banker.bottom);
            client.table.BottomCardsShown = true;
            StartDisplayTimer(client);
        }
        // The other players see `frmddai` while the banker acts.
        scene.frmddai.centreOver(scene.mainForm);
        scene.frmddai.setVisible(true);
        scene.frmddai.setTopmost(true);
    } else {
        TakeBottomCards(client, banker);
        if (!client.away.AwayNoPopups)
            ShowTrumpDialog(client);
        client.rules.LocalMustAct = true;
    }
    ShowActionClock(client, p);
    // The local banker chooses trump; the other players wait for the burial.
    if (p == kLocalPosition)
        client.rules.TrumpChoicePending = true;
    else
        client.rules.BurialPending = true;
    Control& marker = scene.mainForm.imgDizhu;
    const Place place = kBankerMarkPlaces[static_cast<std::size_t>(p)];
    // The mark is placed for the banker's position and scaled to the current layout.
    marker.move(ScaleX(client, place.left), ScaleY(client, place.top));
    marker.setVisible(true);
}

} // namespace

// Type 1. Byte 8 = 12 for a full deal; bytes 268..271 the reconnect token.
void OnDeal(Client& client, const Packet& packet) {
    const wire::Deal deal = wire::Deal::decode(packet);
    client.net.HandInProgress = true;
    ++client.table.DealCount;
    MainForm& form = client.scene.mainForm;
    form.Tou[0].setVisible(true);
    form.Tou[0].bringToFront();
    // Only an active plug-in hears about the deal.
    if (client.props.active())
        client.props.component->rec_state(kDealState, true, 0);
    // On the first deal only, held prop packets go out and the player counts as having played
    // since login.
    if (client.table.DealCount == 1) {
        ReleaseHeldProps(client);
        client.net.HoldPlayerLeft = false;
        client.seating.PlayedSinceLogin = true;
    }
    // Any state other than NotStarted, Starting included, clears what the plug-in showed.
    if (client.props.Prop_GameDllState != PropState::NotStarted)
        ResetPropDisplay(client);
    for (std::size_t p = 1; p < kPositionCount; ++p)
        client.seating.names[p] = client.custom[p].name;
    // Bytes 268..271 are kept for reconnecting.
    client.net.ReconnectToken = deal.token;
    client.seating.NextHandWaitArmed = true;
    client.table.BidMessageCount = 0;
    client.play.PlayTurnOpen = false;
    const bool fullDeal = deal.cardCount == kFullDeal;
    if (fullDeal)
        ResetTable(client);
    NotifyLobby(client, kLobbyDealt);
    StopBetweenHandClocks(client);
    form.AnNiu[static_cast<std::size_t>(kStartButton)].setEnabled(false);
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.OK[p].setVisible(false);
    // From the second deal counted by `RedealCount` onwards, the notice is shown and the handler
    // waits before dealing.
    if (++client.table.RedealCount > 1)
        ShowRedeal(client);
    // After that wait the client may be closing, and then nothing more is drawn.
    if (client.terminated())
        return;
    if (fullDeal)
        DealLocalHand(client, deal);
    // The view-bottom and last-trick buttons become usable; the hint button is hidden.
    for (std::size_t button : {kViewBottomButton, kLastTrickButton}) {
        form.Operation[button].setVisible(true);
        form.Operation[button].setEnabled(true);
    }
    form.Operation[kHintButton].setVisible(false);
    form.Operation[kHintButton].setEnabled(false);
    // Each position's coin caption is kept as it stood at the deal.
    for (std::size_t p = 0; p < kPositionCount; ++p)
        client.settlement.DealCoinCaptions[p] = form.Cash[p].caption();
}

// Type 2: a player is to bid (byte 12 = 1) or has bid or passed (byte 12 = 2).
void OnBidStep(Client& client, const Packet& packet) {
    const BidStep step = BidStep::decode(packet);
    HandRules& rules = client.rules;
    rules.BurialPending = false;
    rules.LocalMustAct = false;
    const Position p = PositionOf(step.seat, client.ownSeat());
    // The first bid message of a hand records the first bidder, clears `HighestBid` and unloads
    // the bid form; `OnDeal` set the count to 0.
    if (client.table.BidMessageCount++ == 0) {
        client.table.FirstBidder = p;
        rules.HighestBid = 0;
        client.scene.frmSpeakScore.setLoaded(false);
    }
    if (step.step == BidStep::kToBid) {
        rules.BiddingInProgress = true;
        if (p == kLocalPosition) {
            rules.LocalMustAct = true;
            // If the bid dialog is not shown, no clock starts.
            if (!ShowBidDialog(client))
                return;
        }
        ShowActionClock(client, p);
        return;
    }
    if (step.step != BidStep::kAnswered)
        return;
    const int bid = step.bid;
    // `HighestBid` only rises; a lower answer leaves it unchanged.
    if (bid > rules.HighestBid)
        rules.HighestBid = static_cast<std::int16_t>(bid);
    MainForm& form = client.scene.mainForm;
    form.Ljfen2.setCaption(std::to_string(rules.HighestBid));
    // `HundredBidder` records the position whose answer brought the highest bid to `kHundredBid`.
    if (rules.HighestBid == kHundredBid) {
        rules.HundredBid = true;
        rules.HundredBidder = p;
    }
    // Bubbles from positions 1 onwards are hidden before the new one; `ShowBidBubble` shows none
    // for the local position.
    for (std::size_t i = 1; i < kPositionCount; ++i)
        form.Speak[i].setVisible(false);
    ShowBidBubble(client, p, step);
}

// Type 3: the banker and the bottom cards (byte 15 = 1), or the trump suit (byte 15 = 2).
void OnBankerAndTrump(Client& client, const Packet& packet) {
    const BankerAndTrump banker = BankerAndTrump::decode(packet);
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    client.scene.frmSpeakScore.setLoaded(false);
    HideClock(client);
    client.rules.BiddingInProgress = false;
    client.rules.LocalMustAct = false;
    // Any other kind only hides the bubbles and clock and ends the bidding.
    if (banker.kind == BankerAndTrump::kTrumpAnnounced)
        AnnounceTrump(client, banker.trump);
    else if (banker.kind == BankerAndTrump::kBankerNamed)
        NameBanker(client, banker);
}

} // namespace quillon
