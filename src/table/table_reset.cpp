#include "table/table_reset.h"

#include "app/client.h"
#include "table/layout_scale.h"

namespace quillon {
namespace {

struct Anchor {
    int playX, playY, handX, handY;
};
constexpr Anchor kAnchors[kPositionCount] = {
    {500, 425, 500, 565}, {250, 310, 120, 310}, {500, 190, 440, 96}, {760, 310, 824, 310}};
constexpr int kHandBaseTop = 565;
constexpr int kLocalCardWidth = 90;
constexpr int kLocalCardHeight = 120;
constexpr int kFanSize = 200;
constexpr struct { int left, top; } kFanPlaces[] = {{0, 240}, {400, 110}, {800, 240}};
constexpr int kPreviousTrickOffset = 45;

void PlaceAnchors(Client& client) {
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        PositionRecord& record = client.custom[p];
        record.PlaySpotX = ScaleX(client, kAnchors[p].playX);
        record.PlaySpotY = ScaleY(client, kAnchors[p].playY);
        record.HandSpotX = ScaleX(client, kAnchors[p].handX);
        record.HandSpotY = ScaleY(client, kAnchors[p].handY);
    }
    client.table.HandBaseTop = ScaleY(client, kHandBaseTop);
}

void HideCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < MainForm::kCardSlots; ++i) {
        form.cardImage0[i].setVisible(false);
        form.cardImage0[i].setSize(ScaleX(client, kLocalCardWidth),
                                   ScaleY(client, kLocalCardHeight));
        for (int position = 1; position < kPositionCount; ++position)
            form.cardImages(position)[i].setVisible(false);
    }
    for (std::size_t i = 0; i < form.shanImage.size(); ++i) {
        form.shanImage[i].setGeometry(ScaleX(client, kFanPlaces[i].left),
                                      ScaleY(client, kFanPlaces[i].top), ScaleX(client, kFanSize),
                                      ScaleY(client, kFanSize));
        form.shanImage[i].setVisible(false);
    }
    for (std::size_t i = 0; i < form.Operation.size(); ++i)
        form.Operation[i].setVisible(false);
}

void ClearHandState(Client& client) {
    HandRules& rules = client.rules;
    rules.TrumpSuit = kNoSuit;
    rules.TrumpAnnounced = false;
    rules.HundredBid = false;
    rules.BurialPhase = false;
    client.net.reconnect = ReconnectState{};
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
    for (Control* control : {&form.Time_Img, &form.Number, &form.imgDizhu})
        control->setVisible(false);
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.first[p].setVisible(false);
    ClearHandState(client);
    form.Ljfen2.setCaption("0");
    form.Ldfen2.setCaption("0");
    form.Bank.setVisible(true);
    form.Bank.bringToFront();
    ClearPlayedCards(client);
    form.Img_KouPai.setVisible(false);
}

} // namespace quillon
