/*
 * Drives the banker's trump dialog. Pointer moves swap the suit buttons between their normal and
 * hover pictures, and a click or the automatic choice goes through ChooseTrump. ChooseTrump
 * records the suit, shows the trump indicator, and opens the burial phase with its button and
 * notice.
 */
#include "actions/trump_choice.h"

#include "actions/burying.h"
#include "app/client.h"
#include "table/show_hand.h"

#include <array>
#include <cmath>

namespace quillon {
namespace {

// In the order of the dialog's buttons.
constexpr std::array<std::uint16_t, ZhuseForm::kSuits> kSuitOfButton = {kSpades, kHearts, kClubs,
                                                                        kDiamonds};
// Indicator pictures follow the button order: hearts, button 1, gets picture 851.
constexpr int kFirstIndicatorPicture = 850;
// The automatic choice rounds a draw from [0, 3) to the nearest button, halves to even, so
// hearts and clubs come twice as often as spades and diamonds.
constexpr double kAutomaticSpread = 3.0;

void SuitButtonInput(Client& client, int index, const PointerEvent& event) {
    if (index < 0 || index >= static_cast<int>(ZhuseForm::kSuits))
        return;
    if (event.action == PointerAction::Click) {
        ChooseTrump(client, index);
        return;
    }
    Control& button = client.scene.frmzhuse.img_hs[static_cast<std::size_t>(index)];
    // Each button has a picture pair: normal at kFirstSuitPicture + 2 × index, hover one above it.
    // Button 2 therefore uses +4 and +5.
    const int hover = ZhuseForm::kFirstSuitPicture + 2 * index + 1;
    // Setting the picture only when it differs avoids redrawing on every move.
    if (event.action == PointerAction::Move && button.picture() != hover)
        button.setPicture(hover);
}

void BackgroundInput(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move)
        return;
    // Moving over the background undoes any hover left on the buttons.
    for (std::size_t i = 0; i < ZhuseForm::kSuits; ++i) {
        const int normal = ZhuseForm::kFirstSuitPicture + 2 * static_cast<int>(i);
        Control& button = client.scene.frmzhuse.img_hs[i];
        if (button.picture() != normal)
            button.setPicture(normal);
    }
}

// A press on the background drags the dialog.
void DragDialog(Client& client, int dx, int dy) {
    client.scene.frmzhuse.moveBy(dx, dy);
}

} // namespace

int TrumpIndicatorPicture(std::uint16_t suit) {
    for (std::size_t i = 0; i < kSuitOfButton.size(); ++i)
        if (kSuitOfButton[i] == suit)
            return kFirstIndicatorPicture + static_cast<int>(i);
    // Values that are not one of the four suit flags give kNoPicture.
    return Control::kNoPicture;
}

void ShowTrumpDialog(Client& client) {
    ZhuseForm& dialog = client.scene.frmzhuse;
    dialog.setLoaded(true);
    dialog.setVisible(true);
    dialog.centreOver(client.scene.mainForm);
    dialog.setTopmost(true);
}

void ChooseTrump(Client& client, int index) {
    if (index < 0 || index >= static_cast<int>(kSuitOfButton.size()))
        return;
    const std::uint16_t suit = kSuitOfButton[static_cast<std::size_t>(index)];
    MainForm& form = client.scene.mainForm;
    form.Ima_ZHS1.setPicture(TrumpIndicatorPicture(suit));
    client.rules.TrumpSuit = suit;
    form.Ima_ZHS1.setVisible(true);
    client.scene.frmzhuse.setVisible(false);
    form.Img_KouPai.setPicture(kBuryButtonPicture);
    form.Img_KouPai.setVisible(true);
    // Sets the flags that move the hand from the trump choice to the burial; the hand is then
    // redrawn at its current count.
    client.rules.LocalMustAct = true;
    client.scene.qkdp.centreOver(form);
    client.scene.qkdp.setVisible(true);
    client.scene.qkdp.setTopmost(true);
    HandRules& rules = client.rules;
    rules.TrumpChoicePending = false;
    rules.BurialPending = true;
    rules.TrumpAnnounced = true;
    rules.BurialPhase = true;
    ShowHand(client, kLocalPosition, client.custom[kLocalPosition].count);
}

void ChooseTrumpAutomatically(Client& client) {
    // ChooseTrump's range check guards the index produced by the rounding.
    ChooseTrump(client,
                static_cast<int>(std::nearbyint(client.services.loop.random() * kAutomaticSpread)));
}

void RegisterTrumpChoiceInput(InputRouter& input) {
    input.onPointer("frmzhuse", "img_hs", SuitButtonInput);
    input.onPointer("frmzhuse", "Background", BackgroundInput);
    input.onDrag("frmzhuse", "Background", DragDialog);
}

} // namespace quillon
