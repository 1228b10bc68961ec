#include "actions/turn_clock.h"
#include "app/client.h"
#include "protocol/handlers.h"
#include "protocol/play_notice.h"
#include "table/card_picture.h"
#include "table/hand_fans.h"
#include "table/layout_scale.h"
#include "table/picture_loader.h"
#include "table/trick_display.h"
#include "table/turn_clock.h"

#include <cmath>

namespace quillon {
namespace {

using namespace play_notice;

constexpr int kTrickEndWaitMs = 2000;
constexpr int kPlayedCardWidth = 80;
constexpr int kPlayedCardHeight = 108;
constexpr int kTopPositionSmallDrop = 20;
constexpr double kRowCardWidth = 90.0;
constexpr double kRowBase = 0.39;
constexpr double kRowPerCard = 0.11;
constexpr double kShownStrip = 0.22;
constexpr int kFanShift = 15;
constexpr int kFewCards = 5;
constexpr int kFinishMarks = 3;
constexpr int kPicturesPerSuit = 16;
constexpr int kPointCardTop = 616;
constexpr int kPointCardTopWithPlugin = 536;
constexpr int kPointCardStep = 15;
constexpr int kDefaultTurnSeconds = 20;
constexpr int kShortestTurn = 2;
constexpr int kAwayTurnSeconds = 1;
constexpr std::uint32_t kGreen = 0x00FF00;

bool TrickEnds(std::uint8_t state) {
    return state == kTrickComplete || state == kLastTrick;
}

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
    client.table.PreviousTrickPictures[p] = client.table.CurrentTrickPictures[p];
    client.play.previousCount[p] = client.play.currentCount[p];
}

void GiveFinishMark(Client& client, Position position) {
    PlayState& play = client.play;
    if (play.finishMarks >= kFinishMarks)
        return;
    Control& mark = client.scene.mainForm.first[static_cast<std::size_t>(position)];
    LoadPictureResource(
        client.table.pictures.finishingMarks[static_cast<std::size_t>(play.finishMarks)],
        kGifResource, mark);
    mark.setVisible(true);
    mark.bringToFront();
    ++play.finishMarks;
}

void UpdateFan(Client& client, Position position, int played) {
    PositionRecord& record = client.custom[static_cast<std::size_t>(position)];
    Control& fan = client.scene.mainForm.shanImage[static_cast<std::size_t>(position - 1)];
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

void ShowTurnTime(Client& client, std::uint8_t seconds) {
    std::int16_t& time = client.table.TurnTime;
    time = seconds < kShortestTurn ? kDefaultTurnSeconds : seconds;
    if (client.away.away)
        time = kAwayTurnSeconds;
    MainForm& form = client.scene.mainForm;
    form.Number.setCaption(std::to_string(time));
    form.Number.setForeColor(kGreen);
    for (Control* control : {&form.Number, &form.Time_Img}) {
        control->setVisible(true);
        control->bringToFront();
    }
}

void ShowOperationButtons(Client& client, std::uint8_t state) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < 2; ++i) {
        form.Operation[i].setEnabled(true);
        form.Operation[i].bringToFront();
        form.Operation[i].setVisible(true);
    }
    client.play.MustLead = state == kTrickComplete;
}

void UpdateFollowing(Client& client, std::uint8_t state) {
    if (state == kTrickGoesOn)
        client.rules.Following = true;
    else if (TrickEnds(state) || state == kNoTrickOpen)
        client.rules.Following = false;
}

} // namespace

void ShowPlayedCards(Client& client, const Packet& packet) {
    const PacketReader in(packet);
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 1; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    const Position q = PositionOf(in.seatFlag(), client.ownSeat());
    const CardCode led = in.i32le(kCards);
    if (q == client.rules.TrickLeader) {
        client.rules.LedCard = led;
        if (q == client.rules.HundredBidder)
            client.rules.HundredFiveLed = IsFiveOfDiamonds(led);
    }
    UpdateFollowing(client, in.u8(kTrickState));
    form.Bank.bringToFront();
    // The local player's cards went onto the table when the play was sent.
    if (q == kLocalPosition)
        return;

    PlayState& play = client.play;
    const auto slot = static_cast<std::size_t>(q);
    RetireStep(client, q);
    const int m = in.u8(kCardCount);
    if (play.LastPlayer >= 0 && play.LastPlayer != q)
        form.Speak[static_cast<std::size_t>(play.LastPlayer)].setVisible(false);
    play.LastPlayer = q;

    auto& images = form.cardImages(q);
    const double s = client.table.LayoutScaleX;
    const double w = images[0].width();
    const PositionRecord& record = client.custom[slot];
    const int k = play.nextControl[slot];
    int shown = 0;
    for (int i = 0; i < m && k + i < kPlayedCardControls; ++i, ++shown) {
        const std::size_t at = kCards + kCardStride * static_cast<std::size_t>(i);
        const int rank = in.u8(at + 1);
        const int suit = in.u8(at) & 0x0F;
        const int control = k + i;
        play.playedCards[slot][static_cast<std::size_t>(control)] = rank * 256 + suit;
        client.table.CurrentTrickPictures[slot][static_cast<std::size_t>(i)] = control;
        SetCardPicture(client, q, control,
                       kPicturesPerSuit * Log2Floor(static_cast<std::uint16_t>(suit)) + rank);
        Control& image = images[static_cast<std::size_t>(control)];
        image.setSize(ScaleX(client, kPlayedCardWidth), ScaleY(client, kPlayedCardHeight));
        image.setStretch(true);
        const bool dropTop = q == 2 && s < 1.0;
        const double left = record.PlaySpotX - (kRowBase + kRowPerCard * m) * kRowCardWidth * s +
                            kShownStrip * i * w * s;
        image.move(static_cast<int>(std::nearbyint(left)),
                   record.PlaySpotY + (dropTop ? kTopPositionSmallDrop : 0));
        image.setVisible(true);
        image.bringToFront();
        form.img_tmpLast[slot].setPicture(image.picture());
    }
    play.currentCount[slot] = static_cast<std::int16_t>(shown);
    client.custom[slot].count = static_cast<std::int16_t>(client.custom[slot].count - m);
    play.nextControl[slot] = static_cast<std::int16_t>(k + m);
    UpdateFan(client, q, m);
}

// Type 6: a player's card, the next player, points won.
void OnPlayNotice(Client& client, const Packet& packet) {
    const PacketReader in(packet);
    Scene& scene = client.scene;
    MainForm& form = scene.mainForm;
    PlayState& play = client.play;
    HandRules& rules = client.rules;
    Form* const notices[] = {&scene.frmddai, &scene.ChuPai, &scene.qkdp, &scene.kpzsbd};
    for (Form* notice : notices)
        notice->setLoaded(false);
    rules.BiddingInProgress = false;
    rules.BurialPending = false;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    play.PlayTurnOpen = false;

    for (CardCode& entry : play.TrickCards) {
        if (entry == 0) {
            entry = in.i32le(kCards);
            break;
        }
    }
    const std::uint8_t state = in.u8(kTrickState);
    const bool cardShown = in.u8(kCardCount) != 0;
    if (cardShown)
        ShowPlayedCards(client, packet);

    const SeatFlag next = SeatFlagFromPacketByte(in.u8(kNext));
    const Position n = PositionOf(next, client.ownSeat());
    if (TrickEnds(state)) {
        KeepPreviousTrick(client);
        rules.TrickWinner = n;
        // Everyone gets a moment to see the whole trick; the wait keeps processing input.
        if (cardShown)
            client.services.loop.wait(kTrickEndWaitMs);
        for (Position p = 0; p < kPositionCount; ++p)
            HideControls(form.cardImages(p),
                         client.table.CurrentTrickPictures[static_cast<std::size_t>(p)],
                         play.currentCount[static_cast<std::size_t>(p)]);
    }

    const bool localNext = next == client.ownSeat();
    if (localNext) {
        RetireStep(client, kLocalPosition);
        HideControls(form.cardImage0, client.table.PreviousTrickPictures[kLocalPosition],
                     play.previousCount[kLocalPosition]);
        if (TrickEnds(state))
            rules.Following = false;
        else if (state == kTrickGoesOn)
            rules.Following = true;
        if (state < kLastTrick)
            ShowOperationButtons(client, state);
    }

    play.localTurn = false;
    // The first lead of a hand opens a trick as well, so its leader is the trick's leader.
    if (state == kTrickComplete || state == kNoTrickOpen)
        rules.TrickLeader = n;
    PlaceClock(client, n);
    if (n == kLocalPosition) {
        play.PlayTurnOpen = true;
        rules.MyTurn = true;
        play.localTurn = true;
    }
    StartTurnClock(client);

    if (TrickEnds(state) && in.u8(kDefendersGain) == 1)
        ShowPointCards(client);
    if (TrickEnds(state))
        play.TrickCards = {};
    if (localNext && state < kLastTrick)
        ShowOperationButtons(client, state);
    if (TrickEnds(state) && in.u8(kDefendersGain) != 0) {
        form.Ldfen2.setCaption(std::to_string(in.u8(kDefenderPoints)));
        client.table.DefenderPoints = in.u8(kDefenderPoints);
    }
    if (state == kLastTrick)
        form.Ima_ZHS1.setVisible(false);
    ShowTurnTime(client, in.u8(kTurnSeconds));
    if (TrickEnds(state) || state == kNoTrickOpen)
        rules.Following = false;
}

} // namespace quillon
