/*
 * Plays the local player's raised cards. PlaySelected takes the raised selection and checks it
 * against the local hand and the hand rules. If the play is legal, it stops the turn clock, hides
 * the play buttons, queues the play packet, and then updates the table and the hand in a fixed
 * order. PlayForAbsentPlayer runs when the turn clock expires: it raises one card and sends it
 * through the same path, so a timed-out turn is validated like a chosen one.
 */
#include "actions/playing.h"

#include "actions/card_selection.h"
#include "actions/turn_clock.h"
#include "app/client.h"
#include "net/send_queue.h"
#include "rules/play_hint.h"
#include "rules/play_validation.h"
#include "table/card_picture.h"
#include "table/card_row.h"
#include "table/display_timer.h"
#include "table/finish_marks.h"
#include "table/played_cards.h"
#include "wire/client_actions.h"

#include <vector>

namespace quillon {
namespace {

constexpr std::size_t kPlayPhaseButtons = 3;

// Lists the given cards in order, each turned into its wire id, under the local seat.
Packet PlayMessage(const Client& client, std::span<const CardCode> cards) {
    wire::PlayAction play{.seat = client.ownSeat(), .cardIds = {}};
    for (const CardCode card : cards)
        play.cardIds.push_back(CardIdOf(card));
    return play.encode();
}

void PutCardsOnTable(Client& client, const RaisedSelection& played) {
    ShowLocalPlayedCards(client, played.pictures);
    PlayState& play = client.play;
    // Cards past kTrickPictureEntries are not stored. playedCards wraps its index at
    // kPlayedCardControls and packs each card as rank times 256 plus suit: rank 3 with suit 2
    // becomes 770.
    for (std::size_t i = 0; i < played.pictures.size() && i < kTrickPictureEntries; ++i) {
        const int picture = played.pictures[i];
        SetCardPicture(client, kLocalPosition, picture, PictureIndexOf(played.codes[i]));
        if (const Control* image = HandImage(client, picture))
            client.scene.mainForm.img_tmpLast[kLocalPosition].setPicture(image->picture());
        client.table.CurrentTrickPictures[kLocalPosition][i] = picture;
        play.playedCards[kLocalPosition][i % kPlayedCardControls] =
            RankOf(played.codes[i]) * 256 + SuitOf(played.codes[i]);
    }
    play.currentCount[kLocalPosition] = static_cast<std::int16_t>(played.pictures.size());
}

// Removes every slot whose card is still raised, closing the gap behind it.
void RemoveRaisedSlots(Client& client) {
    PositionRecord& hand = client.custom[kLocalPosition];
    // j is not advanced after a removal, so the slot shifted into j is tested next. With five
    // cards and slots 1 and 2 raised, slot 1 goes (count 4), then the old slot 2, now at index 1,
    // goes (count 3), and only then does j move on.
    int j = 0;
    while (j < hand.count && j < kHandSlots) {
        if (!SlotRaised(client, j)) {
            ++j;
            continue;
        }
        for (int k = j; k + 1 < hand.count && k + 1 < kHandSlots; ++k)
            hand.slots[static_cast<std::size_t>(k)] = hand.slots[static_cast<std::size_t>(k + 1)];
        --hand.count;
    }
}

void MarkLocalFinish(Client& client) {
    // Runs after the played slots are removed, so a count of zero means the last cards have just
    // left the hand.
    if (client.custom[kLocalPosition].count == 0)
        GiveFinishMark(client, kLocalPosition);
}

} // namespace

void ShowIllegalPlayNotice(Client& client) {
    NoticeForm& notice = client.scene.ChuPai;
    notice.setLoaded(true);
    notice.centreOver(client.scene.mainForm);
    notice.setTopmost(true);
    notice.setVisible(true);
    StartDisplayTimer(client);
}

void PlaySelected(Client& client) {
    const RaisedSelection selected = RaisedCards(client);
    if (selected.codes.empty())
        return;
    std::vector<CardCode> playCards;
    // CheckPlay also fills playCards, the cards the packet will carry.
    if (CheckPlay(selected.codes, client.custom[kLocalPosition], client.rules, playCards) !=
        PlayCheck::Legal) {
        ShowIllegalPlayNotice(client);
        return;
    }

    StopTurnClock(client);
    client.play.PlayTurnOpen = false;
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < kPlayPhaseButtons; ++i) {
        form.Operation[i].setVisible(false);
        form.Operation[i].setEnabled(false);
    }
    // The packet is built from CheckPlay's output, while the table below is drawn from the raised
    // selection.
    const Packet message = PlayMessage(client, playCards);
    if (!client.rules.MyTurn)
        return;
    client.rules.MyTurn = false;
    QueuePacket(client, message);
    // The table is updated first. RemoveRaisedSlots then finds the played cards by their raised
    // state, the layout works on the shortened hand, and the finish mark reads the new count.
    PutCardsOnTable(client, selected);
    RemoveRaisedSlots(client);
    LayOutHandAfterPlay(client);
    MarkLocalFinish(client);
    client.scene.ChuPai.setVisible(false);
}

void PlayForAbsentPlayer(Client& client) {
    // Clearing any raise first leaves only the card raised below as the selection.
    LowerRaisedCards(client);
    const PositionRecord& hand = client.custom[kLocalPosition];
    // The first lead of a hand comes without a completed trick, so not following counts too.
    if (client.play.MustLead || !client.rules.Following) {
        // An empty hand or a count past the slots leaves no last card to lead.
        if (hand.count < 1 || hand.count > kHandSlots)
            return;
        RaisePicture(client, hand.slots[static_cast<std::size_t>(hand.count - 1)].picture);
    } else {
        RaisePicture(client, HintFollow(hand, client.rules, client.rules.LedCard));
    }
    PlaySelected(client);
}

} // namespace quillon
