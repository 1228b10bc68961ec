/*
 * Handles the play notice: it decodes the packet, unloads four notice forms, notes the played card
 * in the trick, and draws another player's cards at that player's play spot. At the end of a trick
 * it keeps the trick, pauses, hides every position's cards, and may show point cards and the
 * defenders' points. It then moves the clock to the next player, opens the local turn if the next
 * player is local, and sets the turn time. The helpers share per-position counters in client.play
 * and the picture index arrays in client.table. Each step's pictures must be retired before new
 * ones are recorded, or the hidden set goes out of step with what shows.
 */
#include "actions/turn_clock.h"
#include "app/client.h"
#include "audio/sound.h"
#include "protocol/handlers.h"
#include "table/card_picture.h"
#include "table/card_row.h"
#include "table/clock_digits.h"
#include "table/finish_marks.h"
#include "table/hand_fans.h"
#include "table/layout_scale.h"
#include "table/trick_display.h"
#include "table/turn_clock.h"
#include "wire/play_notice.h"

namespace quillon {
namespace {

using wire::PlayNotice;

constexpr int kTrickEndWaitMs = 2000;
constexpr int kPlayedCardWidth = 80;
constexpr int kPlayedCardHeight = 108;
constexpr int kTopPositionSmallDrop = 20;
constexpr int kFanShift = 15;
constexpr int kFewCards = 5;
// A card code keeps the rank in bits 8 to 15 and the suit as a single-bit flag in the low four
// bits; the picture index is 16 times the suit bit's position plus the rank.
constexpr int kPicturesPerSuit = 16;
constexpr int kRankShift = 8;
constexpr CardCode kByteMask = 0xFF;
constexpr CardCode kSuitMask = 0x0F;
// The first point card sits at this scaled top, or higher when props are active; each later one is
// placed kPointCardStep scaled to the right of the one before, at the same top.
constexpr int kPointCardTop = 616;
constexpr int kPointCardTopWithPlugin = 536;
constexpr int kPointCardStep = 15;
// A turn time under kShortestTurn seconds is replaced by kDefaultTurnSeconds, and a player marked
// away always gets kAwayTurnSeconds.
constexpr int kDefaultTurnSeconds = 20;
constexpr int kShortestTurn = 2;
constexpr int kAwayTurnSeconds = 1;

// Hides at most count controls and never more than kPlayedCardControls; an index that is negative
// or past the slot array is skipped, so unused entries in the index arrays do nothing.
void HideControls(ControlArray<MainForm::kCardSlots>& images,
                  const std::array<int, kTrickPictureEntries>& indexes, int count) {
    for (int i = 0; i < count && i < kPlayedCardControls; ++i) {
        const int index = indexes[static_cast<std::size_t>(i)];
        if (index >= 0 && index < static_cast<int>(MainForm::kCardSlots))
            images[static_cast<std::size_t>(index)].setVisible(false);
    }
}

// Hides what a position showed in the previous step and makes the current step the previous.
void RetireStep(Client& client, Position position) {
    const auto p = static_cast<std::size_t>(position);
    auto& images = client.scene.mainForm.cardImages(position);
    HideControls(images, client.table.PreviousTrickPictures[p], client.play.previousCount[p]);
    // The previous step's controls must be hidden before this copy overwrites their indexes;
    // afterwards no record of them would remain to hide.
    client.table.PreviousTrickPictures[p] = client.table.CurrentTrickPictures[p];
    client.play.previousCount[p] = client.play.currentCount[p];
}

void UpdateFan(Client& client, Position position, int played) {
    PositionRecord& record = client.custom[static_cast<std::size_t>(position)];
    Control& fan = client.scene.mainForm.shanImage[static_cast<std::size_t>(position - 1)];
    // record.count already has this play subtracted. For example, the top player left with 3 cards
    // after playing 2 gets a fan moved right by 2 scaled steps of kFanShift. The fan array starts
    // at position 1, so the local position has none.
    if (record.count > 0) {
        ShowHandFan(client, position, record.count);
        fan.setVisible(true);
        // The short fans of the left and top players stay lined up with their panels.
        if (position <= 2 && record.count < kFewCards)
            fan.setLeft(fan.left() + played * ScaleX(client, kFanShift));
        return;
    }
    GiveFinishMark(client, position);
    fan.setVisible(false);
}

// Walks the trick's cards and places each five, ten or king on the next img_DeFen slot.
// TakenPointCards is not reset here, so point cards from later tricks continue the same row; zero
// entries are empty trick slots and are skipped, and once every slot is used the rest are dropped.
void ShowPointCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    PlayState& play = client.play;
    for (const CardCode card : play.TrickCards) {
        const int rank = RankOf(card);
        if (card == 0 || (rank != kFive && rank != kTen && rank != kKing))
            continue;
        const auto member = static_cast<std::size_t>(play.TakenPointCards);
        if (member >= form.img_DeFen.size())
            return;
        ShowPointCard(client, member, card);
        Control& image = form.img_DeFen[member];
        if (member == 0) {
            image.setTop(
                ScaleY(client, client.props.active() ? kPointCardTopWithPlugin : kPointCardTop));
        } else {
            const Control& before = form.img_DeFen[member - 1];
            image.move(before.left() + ScaleX(client, kPointCardStep), before.top());
        }
        image.setVisible(true);
        image.bringToFront();
        ++play.TakenPointCards;
    }
}

// For example, 0 or 1 seconds becomes 20, 15 stays 15, and any value becomes 1 while away.
void ShowTurnTime(Client& client, std::uint8_t seconds) {
    std::int16_t& time = client.table.TurnTime;
    time = seconds < kShortestTurn ? kDefaultTurnSeconds : seconds;
    if (client.away.away)
        time = kAwayTurnSeconds;
    ShowClock(client, time, kClockGreen);
}

void ShowOperationButtons(Client& client, std::uint8_t state) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < 2; ++i) {
        form.Operation[i].setEnabled(true);
        form.Operation[i].bringToFront();
        form.Operation[i].setVisible(true);
    }
    // MustLead is set only when the trick has just completed; every other state clears it.
    client.play.MustLead = state == PlayNotice::kTrickComplete;
}

// States other than these three leave Following as it was.
void UpdateFollowing(Client& client, const PlayNotice& notice) {
    if (notice.trickState == PlayNotice::kTrickGoesOn)
        client.rules.Following = true;
    else if (notice.trickEnds() || notice.trickState == PlayNotice::kNoTrickOpen)
        client.rules.Following = false;
}

// Shows another player's play and keeps the trick records.
void ShowPlayedCards(Client& client, const PlayNotice& notice) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 1; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    // The notice names a seat; the position is counted from the local seat, so 0 is the local
    // player.
    const Position q = PositionOf(notice.player, client.ownSeat());
    const CardCode led = notice.cards[0];
    // Only a play by the trick's leader sets the led card, and only the first card of the play
    // counts.
    if (q == client.rules.TrickLeader) {
        client.rules.LedCard = led;
        if (q == client.rules.HundredBidder)
            client.rules.HundredFiveLed = IsFiveOfDiamonds(led);
    }
    UpdateFollowing(client, notice);
    PlayEffect(client, sound_file::kCardPlayed, client.sound.EffectsOn);
    form.Bank.bringToFront();
    // The local player's cards went onto the table when the play was sent.
    if (q == kLocalPosition)
        return;

    PlayState& play = client.play;
    const auto slot = static_cast<std::size_t>(q);
    // Retiring first means the previous step's pictures vanish and this step's records start empty
    // before they are filled below.
    RetireStep(client, q);
    const int m = notice.cardCount;
    // The last player's speech control is hidden only when someone else plays; a player playing
    // twice in a row keeps it.
    if (play.LastPlayer >= 0 && play.LastPlayer != q)
        form.Speak[static_cast<std::size_t>(play.LastPlayer)].setVisible(false);
    play.LastPlayer = q;

    auto& images = form.cardImages(q);
    // The width is read before the loop resizes the controls, so PlacePlayedRow spaces the row
    // with the size the control had before.
    const double w = images[0].width();
    const PositionRecord& record = client.custom[slot];
    // nextControl is the first unused image control for this position and keeps growing through
    // the hand. The loop stops at kPlayedCardControls, so shown can be less than m, while the hand
    // count and nextControl still advance by the full m.
    const int k = play.nextControl[slot];
    int shown = 0;
    for (int i = 0; i < m && k + i < kPlayedCardControls; ++i, ++shown) {
        const CardCode card = notice.cards[static_cast<std::size_t>(i)];
        const int rank = card >> kRankShift & kByteMask;
        const int suit = card & kSuitMask;
        const int control = k + i;
        // The stored value drops every other bit: the code 0x0A04 gives rank 10 and suit 4, stored
        // as 2564, and picture 16 * 2 + 10 = 42.
        play.playedCards[slot][static_cast<std::size_t>(control)] = rank * 256 + suit;
        client.table.CurrentTrickPictures[slot][static_cast<std::size_t>(i)] = control;
        SetCardPicture(client, q, control,
                       kPicturesPerSuit * Log2Floor(static_cast<std::uint16_t>(suit)) + rank);
        Control& image = images[static_cast<std::size_t>(control)];
        image.setSize(ScaleX(client, kPlayedCardWidth), ScaleY(client, kPlayedCardHeight));
        image.setStretch(true);
        // Only the top position moves down, by an unscaled 20 pixels, and only when the layout is
        // narrowed.
        const bool dropTop = q == 2 && client.table.LayoutScaleX < 1.0;
        image.move(PlacePlayedRow(client, record.PlaySpotX, m, i, w),
                   record.PlaySpotY + (dropTop ? kTopPositionSmallDrop : 0));
        image.setVisible(true);
        image.bringToFront();
        // img_tmpLast ends with the picture of the last card drawn in this play.
        form.img_tmpLast[slot].setPicture(image.picture());
    }
    play.currentCount[slot] = static_cast<std::int16_t>(shown);
    client.custom[slot].count = static_cast<std::int16_t>(client.custom[slot].count - m);
    play.nextControl[slot] = static_cast<std::int16_t>(k + m);
    UpdateFan(client, q, m);
}

} // namespace

// Type 6: a player's card, the next player, points won.
void OnPlayNotice(Client& client, const Packet& packet) {
    const PlayNotice notice = PlayNotice::decode(packet);
    Scene& scene = client.scene;
    MainForm& form = scene.mainForm;
    PlayState& play = client.play;
    HandRules& rules = client.rules;
    // Showing a play closes these forms whether or not they are open.
    Form* const notices[] = {&scene.frmddai, &scene.ChuPai, &scene.qkdp, &scene.kpzsbd};
    for (Form* notice : notices)
        notice->setLoaded(false);
    rules.BiddingInProgress = false;
    rules.BurialPending = false;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    play.PlayTurnOpen = false;

    // Only the first card of a play goes into the first free trick slot; once all slots hold
    // cards, nothing more is stored.
    for (CardCode& entry : play.TrickCards) {
        if (entry == 0) {
            entry = notice.cards[0];
            break;
        }
    }
    const std::uint8_t state = notice.trickState;
    const bool trickEnds = notice.trickEnds();
    // A notice with no cards draws nothing and only moves the turn and the trick state on.
    const bool cardShown = notice.cardCount != 0;
    if (cardShown)
        ShowPlayedCards(client, notice);

    const SeatFlag next = SeatFlagFromPacketByte(notice.next);
    const Position n = PositionOf(next, client.ownSeat());
    // When a trick ends, the next player named is also the trick's winner. The trick is kept
    // before its pictures are hidden below.
    if (trickEnds) {
        KeepPreviousTrick(client);
        rules.TrickWinner = n;
        // Everyone gets a moment to see the whole trick; the wait keeps processing input.
        if (cardShown)
            client.services.loop.wait(kTrickEndWaitMs);
        // The local position is included, so the cards the local player put on the table go too.
        for (Position p = 0; p < kPositionCount; ++p)
            HideControls(form.cardImages(p),
                         client.table.CurrentTrickPictures[static_cast<std::size_t>(p)],
                         play.currentCount[static_cast<std::size_t>(p)]);
    }

    const bool localNext = next == client.ownSeat();
    if (localNext) {
        // After RetireStep the previous indexes equal the current ones, so this hides the local
        // player's last play on cardImage0.
        RetireStep(client, kLocalPosition);
        HideControls(form.cardImage0, client.table.PreviousTrickPictures[kLocalPosition],
                     play.previousCount[kLocalPosition]);
        if (trickEnds)
            rules.Following = false;
        else if (state == PlayNotice::kTrickGoesOn)
            rules.Following = true;
        // The buttons appear only for states ordered below kLastTrick.
        if (state < PlayNotice::kLastTrick)
            ShowOperationButtons(client, state);
    }

    // localTurn is cleared for every notice and set again below only when the next player is
    // local.
    play.localTurn = false;
    // The first lead of a hand opens a trick as well, so its leader is the trick's leader.
    if (state == PlayNotice::kTrickComplete || state == PlayNotice::kNoTrickOpen)
        rules.TrickLeader = n;
    PlaceClock(client, n);
    if (n == kLocalPosition) {
        play.PlayTurnOpen = true;
        rules.MyTurn = true;
        play.localTurn = true;
    }
    StartTurnClock(client);

    // The point cards are read from TrickCards, so this must run before the trick is cleared on
    // the next step.
    if (trickEnds && notice.defendersGain == 1)
        ShowPointCards(client);
    if (trickEnds)
        play.TrickCards = {};
    if (localNext && state < PlayNotice::kLastTrick)
        ShowOperationButtons(client, state);
    // The points label changes only at a trick's end with a nonzero gain; a gain other than 1
    // updates the points but shows no point cards.
    if (trickEnds && notice.defendersGain != 0) {
        form.Ldfen2.setCaption(std::to_string(notice.defenderPoints));
        client.table.DefenderPoints = notice.defenderPoints;
    }
    if (state == PlayNotice::kLastTrick)
        form.Ima_ZHS1.setVisible(false);
    ShowTurnTime(client, notice.turnSeconds);
    // This runs last, so it overrides what UpdateFollowing and the local branch set for an ending
    // trick or a state with no trick open.
    if (trickEnds || state == PlayNotice::kNoTrickOpen)
        rules.Following = false;
}

} // namespace quillon
