/*
 * Drives the bid dialog. ShowBidDialog shows and places the dialog and enables only the options at
 * or above the next allowed bid. The registered handlers track the hover pictures, the checked
 * option and dragging. ConfirmBid or GiveUp then sends one BidStep packet through SendAnswer,
 * which clears LocalMustAct and unloads the dialog, so each answer ends the local player's turn to
 * bid.
 */
#include "actions/bidding.h"

#include "app/client.h"
#include "net/send_queue.h"
#include "protocol/message_type.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillon {
namespace {

constexpr std::size_t kAnswerOffset = 11;
constexpr std::size_t kStepOffset = 12;
constexpr std::uint8_t kBid = 2;
constexpr std::uint8_t kPass = 1;
constexpr std::uint8_t kAnswered = 2;
// The dialog sits this far above the centre of the table, in twips of the design height.
constexpr double kRaiseTwips = 800;
constexpr double kTwipsPerPixel = 15;
constexpr int kOptions = static_cast<int>(SpeakScoreForm::kOptions);

// The answer byte (2 for a bid, 1 for a pass) goes at offset 11 and the answered step at 12. The
// bid goes in the sub-code byte, cut to eight bits.
void SendAnswer(Client& client, std::uint8_t answer, int bid) {
    Packet packet = MakePacket(message::BidStep, client.ownSeat());
    packet[kAnswerOffset] = answer;
    packet[kStepOffset] = kAnswered;
    packet[packet_offset::kSubCode] = static_cast<std::uint8_t>(bid);
    QueuePacket(client, packet);
    client.rules.LocalMustAct = false;
    client.scene.frmSpeakScore.setLoaded(false);
}

void PlaceDialog(Client& client) {
    SpeakScoreForm& dialog = client.scene.frmSpeakScore;
    const MainForm& main = client.scene.mainForm;
    // At layout scale 1 the raise is 800 / 15 ≈ 53.3, rounded to 53 pixels; at scale 1.5 it is 80.
    const int raise =
        static_cast<int>(std::nearbyint(kRaiseTwips / kTwipsPerPixel * client.table.LayoutScaleY));
    dialog.setGeometry(main.left() + (main.width() - dialog.width()) / 2,
                       (main.height() - dialog.height()) / 2 + main.top() - raise, dialog.width(),
                       dialog.height());
    dialog.setTopmost(true);
}

// Options `lowest`..9 are offered, the lowest of them checked.
void OfferFrom(Client& client, int lowest) {
    SpeakScoreForm& dialog = client.scene.frmSpeakScore;
    // Clamping keeps the index comparisons in range; a value of kOptions leaves every option
    // disabled and unchecked.
    lowest = std::clamp(lowest, 0, kOptions);
    for (int i = 0; i < kOptions; ++i) {
        Control& option = dialog.optScore[static_cast<std::size_t>(i)];
        option.setEnabled(i >= lowest);
        option.setChecked(i == lowest);
    }
}

// A bid of kLowestBid gives option 0 and one kBidStep higher gives option 1, so adding one to the
// result offers the next higher bid.
int OptionOfBid(int bid) {
    return (bid - SpeakScoreForm::kLowestBid) / SpeakScoreForm::kBidStep;
}

void OptionClicked(Client& client, int index, const PointerEvent& event) {
    SpeakScoreForm& dialog = client.scene.frmSpeakScore;
    // Clicks on disabled options are ignored, so a bid below the current highest can never be
    // checked.
    if (event.action != PointerAction::Click || index < 0 || index >= kOptions ||
        !dialog.optScore[static_cast<std::size_t>(index)].enabled())
        return;
    for (int i = 0; i < kOptions; ++i)
        dialog.optScore[static_cast<std::size_t>(i)].setChecked(i == index);
}

void FixInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Move)
        client.scene.frmSpeakScore.img_Fix.setPicture(SpeakScoreForm::kFixHoverPicture);
    else if (event.action == PointerAction::Click)
        ConfirmBid(client);
}

void GiveUpInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Move)
        client.scene.frmSpeakScore.img_GiveUp.setPicture(SpeakScoreForm::kGiveUpHoverPicture);
    else if (event.action == PointerAction::Click)
        GiveUp(client);
}

// Moving over the background puts both buttons back to their normal pictures, undoing the hover
// pictures set by FixInput and GiveUpInput.
void BackgroundInput(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move)
        return;
    client.scene.frmSpeakScore.img_Fix.setPicture(SpeakScoreForm::kFixPicture);
    client.scene.frmSpeakScore.img_GiveUp.setPicture(SpeakScoreForm::kGiveUpPicture);
}

// A press on the background drags the dialog.
void DragDialog(Client& client, int dx, int dy) {
    client.scene.frmSpeakScore.moveBy(dx, dy);
}

} // namespace

bool ShowBidDialog(Client& client) {
    SpeakScoreForm& dialog = client.scene.frmSpeakScore;
    // With AwayNoPopups the dialog is not shown, yet the options below are still set.
    if (!client.away.AwayNoPopups) {
        dialog.setLoaded(true);
        PlaceDialog(client);
        dialog.setVisible(true);
    }
    const int highest = client.rules.HighestBid;
    // Nothing can outbid the hundred, so the client passes. Through SendAnswer, GiveUp also
    // unloads the dialog that was just shown.
    if (highest >= kHundredBid) {
        GiveUp(client);
        return false;
    }
    const Position first = client.table.FirstBidder;
    if (first == kLocalPosition)
        OfferFrom(client, 0);
    else if (highest == 0)
        OfferFrom(client, first);
    else
        OfferFrom(client, OptionOfBid(highest) + 1);
    return true;
}

void ReopenBidDialog(Client& client) {
    SpeakScoreForm& dialog = client.scene.frmSpeakScore;
    dialog.setLoaded(true);
    PlaceDialog(client);
    dialog.setVisible(true);
}

bool LocalPlayerBids(const Client& client) {
    const HandRules& rules = client.rules;
    return rules.LocalMustAct && rules.BiddingInProgress && !rules.TrumpChoicePending &&
           !rules.BurialPending;
}

void ConfirmBid(Client& client) {
    int bid = 0;
    for (const Control* option : client.scene.frmSpeakScore.optScore) {
        if (!option->checked())
            continue;
        const std::string& caption = option->caption();
        // If no option is checked, or the checked caption does not start with digits, bid stays 0
        // and 0 is sent as the bid.
        std::from_chars(caption.data(), caption.data() + caption.size(), bid);
        break;
    }
    SendAnswer(client, kBid, bid);
}

void GiveUp(Client& client) {
    SendAnswer(client, kPass, 0);
}

void RegisterBiddingInput(InputRouter& input) {
    input.onPointer("frmSpeakScore", "optScore", OptionClicked);
    input.onPointer("frmSpeakScore", "img_Fix", FixInput);
    input.onPointer("frmSpeakScore", "img_GiveUp", GiveUpInput);
    input.onPointer("frmSpeakScore", "Background", BackgroundInput);
    input.onDrag("frmSpeakScore", "Background", DragDialog);
}

} // namespace quillon
