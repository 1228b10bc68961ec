#include "actions/card_selection.h"

#include "actions/burying.h"
#include "app/client.h"

namespace quillon {
namespace {

constexpr int kRaiseDivisor = 5;

// Only the images of the cards in hand answer; leftovers of earlier hands are ignored.
void HandCardInput(Client& client, int index, const PointerEvent& event) {
    if (event.action != PointerAction::Down || event.button != MouseButton::Left ||
        !HandHoldsPicture(client.custom[kLocalPosition], index))
        return;
    Control& image = client.scene.mainForm.cardImage0[static_cast<std::size_t>(index)];
    if (IsRaised(client, image))
        LowerCard(client, image);
    else
        RaiseCard(client, image);
}

void TableInput(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Down)
        return;
    Scene& scene = client.scene;
    scene.huifu.setVisible(false);
    scene.Talk.setVisible(false);
    const HandRules& rules = client.rules;
    if (event.button == MouseButton::Right) {
        if (rules.PlayTurnOpen && rules.MyTurn && !client.net.TableLive)
            return;
        if (rules.BurialPhase && rules.BurialPending)
            Bury(client);
    }
    scene.score.setVisible(false);
    scene.Hero.setVisible(false);
}

} // namespace

bool IsRaised(const Client& client, const Control& image) {
    return image.top() < client.table.HandBaseTop;
}

void RaiseCard(Client& client, Control& image) {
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
