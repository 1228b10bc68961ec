/*
 * Puts the table back into its state between hands. ResetTable hides the speech bubbles, the talk
 * window, the cards, the play-phase buttons, the clock and the first markers. It unloads frmzhuse,
 * recomputes the anchors through PlaceAnchors and puts the fans back at their full size. It then
 * clears the hand state and the played-card images, sets both score captions to 0, moves imgJishu
 * above imgDilan, brings Bank to the front, disables Timerformer and clears the shown flags.
 */
#include "table/table_reset.h"

#include "app/client.h"
#include "table/card_sizes.h"
#include "table/layout_scale.h"
#include "table/position_anchors.h"

namespace quillon {
namespace {

constexpr int kFanSize = 200;
constexpr Place kFanPlaces[] = {{0, 240}, {400, 110}, {800, 240}};
constexpr std::size_t kTopFan = 1;
constexpr int kCounterAboveStrip = 40;
constexpr int kCounterLeft = 5;

void PlaceFan(Client& client, std::size_t member) {
    Control& fan = client.scene.mainForm.shanImage[member];
    // Unlike LayoutCards at the small scale, this always places the fan through PutSized with
    // kFanSize whatever the scale, and the fan starts hidden.
    PutSized(client, fan, kFanPlaces[member], kFanSize, kFanSize);
    fan.setVisible(false);
}

void HideCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < MainForm::kCardSlots; ++i) {
        form.cardImage0[i].setVisible(false);
        // Local card images get their scaled local card size back, while the other positions'
        // images are only hidden.
        form.cardImage0[i].setSize(ScaleX(client, kLocalCardWidth),
                                   ScaleY(client, kLocalCardHeight));
        for (int position = 1; position < kPositionCount; ++position)
            form.cardImages(position)[i].setVisible(false);
    }
    for (std::size_t i = 0; i < form.shanImage.size(); ++i)
        form.shanImage[i].setVisible(false);
}

void ClearHandState(Client& client) {
    HandRules& rules = client.rules;
    rules.TrumpSuit = kNoSuit;
    rules.TrumpAnnounced = false;
    rules.HundredBid = false;
    rules.BurialPhase = false;
    TableState& table = client.table;
    table.DefenderPoints = 0;
    table.CurrentTrickPictures = {};
    table.PreviousTrickPictures = {};
    table.PlaysReceived = 0;
    client.play.ClearHand();
    client.net.reconnect = ReconnectState{};
    // Each position's record keeps its slots, but its count becomes zero.
    for (PositionRecord& record : client.custom)
        record.count = 0;
}

void ClearPlayedCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i) {
        form.img_Kpai[i].setPicture(Control::kNoPicture);
        form.img_Kpai[i].setVisible(false);
    }
    for (std::size_t i = 0; i < form.img_DeFen.size(); ++i) {
        form.img_DeFen[i].setPicture(Control::kNoPicture);
        form.img_DeFen[i].setVisible(false);
    }
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        form.img_LastLun[p].setPicture(Control::kNoPicture);
        form.img_tmpLast[p].setPicture(Control::kNoPicture);
        // The play spot is used from the position record as it stands, with only the offset passed
        // through ScaleX; ResetTable calls PlaceAnchors before this step.
        form.img_LastLun[p].move(client.custom[p].PlaySpotX - ScaleX(client, kPreviousTrickOffset),
                                 client.custom[p].PlaySpotY);
    }
}

} // namespace

void ResetTable(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.Speak[p].setVisible(false);
    client.scene.Talk.setVisible(false);
    client.scene.frmzhuse.setLoaded(false);
    PlaceAnchors(client);
    HideCards(client);
    for (std::size_t i = 0; i < form.Operation.size(); ++i)
        form.Operation[i].setVisible(false);
    for (std::size_t i = 0; i < form.shanImage.size(); ++i)
        PlaceFan(client, i);
    for (Control* control : {&form.Time_Img, &form.Number, &form.imgDizhu})
        control->setVisible(false);
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.first[p].setVisible(false);
    ClearHandState(client);
    form.Ljfen2.setCaption("0");
    form.Ldfen2.setCaption("0");
    // The counter sits kCounterAboveStrip scaled pixels above imgDilan's current top, so imgDilan
    // has to be placed already.
    form.imgJishu.move(ScaleX(client, kCounterLeft),
                       form.imgDilan.top() - ScaleY(client, kCounterAboveStrip));
    form.Bank.setVisible(true);
    form.Bank.bringToFront();
    ClearPlayedCards(client);
    client.Timerformer->setEnabled(false);
    client.table.PreviousTrickShown = false;
    client.table.BottomCardsShown = false;
    form.Img_KouPai.setVisible(false);
    PlaceFan(client, kTopFan);
    client.table.HandFanSize = kHandFanSizes;
}

} // namespace quillon
