/*
 * Handles the operation buttons under the hand: play, hint, view the bottom cards and view the
 * last trick. Moves give the button under the pointer its mouse-over picture after restoring any
 * other hovered one. Clicks run OperationClick, which needs the table live and, for play and hint,
 * the local turn. Pictures come from the playButtons table, three entries per play button and two
 * per view button.
 */
#include "actions/operation_buttons.h"

#include "actions/card_selection.h"

#include "actions/playing.h"
#include "app/client.h"
#include "audio/sound.h"
#include "rules/play_hint.h"
#include "table/trick_display.h"

namespace quillon {
namespace {

// Members 2 and 5 have no picture and no action in this game.
constexpr int kPicturesPerPlayButton = 3;
constexpr int kPicturesPerViewButton = 2;
constexpr int kViewButtonFirstEntry = 3;

bool HasPictures(int index) {
    return index == kPlayButton || index == kHintButton || index == kViewBottomButton ||
           index == kLastTrickButton;
}

int NormalEntry(int index) {
    // The normal entries are play 0, hint 3, view bottom 2·3+3 = 9 and last trick 11; the
    // mouse-over picture is the next entry.
    return index <= kHintButton ? kPicturesPerPlayButton * index
                                : kPicturesPerViewButton * index + kViewButtonFirstEntry;
}

void SetOperationPicture(Client& client, int index, int entry) {
    const auto& pictures = client.table.pictures.playButtons;
    // An entry outside the table leaves the button's picture as it is.
    if (entry < 0 || entry >= static_cast<int>(pictures.size()))
        return;
    client.scene.mainForm.Operation[static_cast<std::size_t>(index)].setPicture(
        pictures[static_cast<std::size_t>(entry)]);
}

void HideWaitingPopup(Client& client) {
    if (client.scene.frmddai.visible())
        client.scene.frmddai.setVisible(false);
}

void Hint(Client& client) {
    LowerRaisedCards(client);
    const PositionRecord& hand = client.custom[kLocalPosition];
    // When following, the hint answers the led card; otherwise it picks a lead. The returned
    // picture is raised alone, and an index no image has raises nothing.
    const int picture = client.rules.Following
                            ? HintFollow(hand, client.rules, client.rules.LedCard)
                            : HintLead(hand);
    RaisePicture(client, picture);
}

void OperationHover(Client& client, int index) {
    auto& hover = client.play.operationHover;
    if (index < 0 || index >= static_cast<int>(hover.size()))
        return;
    if (!hover[static_cast<std::size_t>(index)]) {
        // The pointer can pass from 出牌 to 提示 over a played card, which restores nothing:
        // only the button under the pointer shows its mouse-over picture.
        RestoreOperationButtons(client);
        // The flag is set only on entering, so further moves over the same button do not reset any
        // pictures.
        hover[static_cast<std::size_t>(index)] = true;
        if (HasPictures(index))
            SetOperationPicture(client, index, NormalEntry(index) + 1);
    }
    // Every move over an operation button hides frmddai.
    HideWaitingPopup(client);
}

void OperationInput(Client& client, int index, const PointerEvent& event) {
    if (event.action == PointerAction::Click)
        OperationClick(client, index);
    else if (event.action == PointerAction::Move)
        OperationHover(client, index);
}

void BottomCardClick(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Click)
        return;
    MainForm& form = client.scene.mainForm;
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i)
        form.img_Kpai[i].setVisible(false);
}

} // namespace

void OperationClick(Client& client, int index) {
    if (!client.net.TableLive)
        return;
    if (client.scene.ChuPai.visible())
        client.scene.ChuPai.setVisible(false);
    if (index == kPlayButton || index == kHintButton) {
        if (!client.rules.MyTurn)
            return;
        // Acting by hand resets the count of consecutive timeouts.
        client.play.consecutiveTimeouts = 0;
    }
    MainForm& form = client.scene.mainForm;
    switch (index) {
    case kPlayButton:
        PlaySelected(client);
        break;
    case kHintButton:
        PlayEffect(client, sound_file::kHint, client.sound.EffectsOn);
        Hint(client);
        break;
    case kViewBottomButton:
        DisplayBottomCards(client);
        break;
    case kLastTrickButton:
        // With no picture in the first last-trick image, there is no previous trick to show.
        if (form.img_LastLun[0].picture() == Control::kNoPicture)
            break;
        DisplayPreviousTrick(client);
        // Play and hint are brought to the front after the previous trick is displayed, so they
        // stay above it.
        form.Operation[kPlayButton].bringToFront();
        form.Operation[kHintButton].bringToFront();
        break;
    default:
        break;
    }
}

void RestoreOperationButtons(Client& client) {
    auto& hover = client.play.operationHover;
    for (int index = 0; index < static_cast<int>(hover.size()); ++index) {
        if (!hover[static_cast<std::size_t>(index)])
            continue;
        hover[static_cast<std::size_t>(index)] = false;
        // Members without pictures only lose their hover flag.
        if (HasPictures(index))
            SetOperationPicture(client, index, NormalEntry(index));
    }
}

void RegisterOperationInput(InputRouter& input) {
    input.onPointer("MainForm", "Operation", OperationInput);
    input.onPointer("MainForm", "img_Kpai", BottomCardClick);
}

} // namespace quillon
