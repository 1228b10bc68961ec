/*
 * Tracks which cards of the local hand are selected and turns pointer presses into raise, lower,
 * play and bury actions. The selection lives only in the images' positions: a card counts as
 * raised while its top is above HandBaseTop. Every check goes through HandImage of the slot's
 * picture, which bounds each index before use.
 */
#include "actions/card_selection.h"

#include "actions/burying.h"
#include "actions/playing.h"
#include "app/client.h"
#include "audio/sound.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int kRaiseDivisor = 5;

bool MayPlay(const Client& client) {
    return client.play.PlayTurnOpen && client.rules.MyTurn;
}

void PlayByRightClick(Client& client) {
    // Acting by hand resets the count of consecutive timeouts before playing.
    client.play.consecutiveTimeouts = 0;
    PlaySelected(client);
}

// Only the images of the cards in hand answer; leftovers of earlier hands are ignored.
void HandCardInput(Client& client, int index, const PointerEvent& event) {
    if (event.action != PointerAction::Down)
        return;
    // A right press plays the raised cards only on the local player's open turn with the table
    // live; otherwise it does nothing.
    if (event.button == MouseButton::Right) {
        if (MayPlay(client) && client.net.TableLive)
            PlayByRightClick(client);
        return;
    }
    if (event.button != MouseButton::Left ||
        !HandHoldsPicture(client.custom[kLocalPosition], index))
        return;
    Control& image = client.scene.mainForm.cardImage0[static_cast<std::size_t>(index)];
    const bool raised = IsRaised(client, image);
    if (raised)
        LowerCard(client, image);
    else
        RaiseCard(client, image);
    // The sound follows the state before the toggle: a card that was raised and is now lowered
    // plays kCardLowered.
    PlayEffect(client, raised ? sound_file::kCardLowered : sound_file::kCardRaised,
               client.sound.EffectsOn);
}

void TableInput(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Down)
        return;
    Scene& scene = client.scene;
    scene.huifu.setVisible(false);
    scene.Talk.setVisible(false);
    const HandRules& rules = client.rules;
    if (event.button == MouseButton::Right) {
        if (MayPlay(client)) {
            // Returning here also skips hiding score and Hero.
            if (!client.net.TableLive)
                return;
            PlaySelected(client);
        }
        // During the burial, a right press buries, with the same six-card check as the button.
        if (rules.BurialPhase && rules.BurialPending)
            Bury(client);
    }
    scene.score.setVisible(false);
    scene.Hero.setVisible(false);
}

} // namespace

Control* HandImage(Client& client, int picture) {
    if (picture < 0 || picture >= static_cast<int>(MainForm::kCardSlots))
        return nullptr;
    return &client.scene.mainForm.cardImage0[static_cast<std::size_t>(picture)];
}

bool SlotRaised(Client& client, int slot) {
    const PositionRecord& hand = client.custom[kLocalPosition];
    // Slots at or beyond count or kHandSlots read as not raised.
    if (slot < 0 || slot >= std::min<int>(hand.count, kHandSlots))
        return false;
    const Control* image = HandImage(client, hand.slots[static_cast<std::size_t>(slot)].picture);
    return image && IsRaised(client, *image);
}

RaisedSelection RaisedCards(Client& client) {
    RaisedSelection selection;
    const PositionRecord& hand = client.custom[kLocalPosition];
    for (int slot = 0; slot < std::min<int>(hand.count, kHandSlots); ++slot) {
        if (!SlotRaised(client, slot))
            continue;
        // codes and pictures are pushed together, so their entries match by index.
        selection.codes.push_back(hand.slots[static_cast<std::size_t>(slot)].code);
        selection.pictures.push_back(hand.slots[static_cast<std::size_t>(slot)].picture);
    }
    return selection;
}

void RaisePicture(Client& client, int picture) {
    if (Control* image = HandImage(client, picture))
        RaiseCard(client, *image);
}

void LowerRaisedCards(Client& client) {
    const PositionRecord& hand = client.custom[kLocalPosition];
    for (int slot = 0; slot < std::min<int>(hand.count, kHandSlots); ++slot)
        if (SlotRaised(client, slot))
            LowerCard(client,
                      *HandImage(client, hand.slots[static_cast<std::size_t>(slot)].picture));
}

bool IsRaised(const Client& client, const Control& image) {
    return image.top() < client.table.HandBaseTop;
}

void RaiseCard(Client& client, Control& image) {
    // An image 96 pixels high ends 19 pixels above the base line, since integer division drops the
    // fraction.
    image.setTop(client.table.HandBaseTop - image.height() / kRaiseDivisor);
}

void LowerCard(Client& client, Control& image) {
    image.setTop(client.table.HandBaseTop);
}

void RegisterCardSelectionInput(InputRouter& input) {
    input.onPointer("MainForm", "cardImage0", HandCardInput);
    input.onPointer("MainForm", "Pic1", TableInput);
}

} // namespace quillon
