#include "table/seat_layout.h"

#include "actions/action_buttons.h"
#include "app/client.h"
#include "table/layout_scale.h"
#include "table/picture_catalog.h"
#include "table/picture_loader.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr std::uint32_t kPanelText = 0xFFF4C8;
constexpr int kSmallFont = 8;

constexpr Place kLocalAvatar = {10, 668};
constexpr int kLocalAvatarWidth = 85;
constexpr int kLocalAvatarHeight = 90;
constexpr int kLocalLabelLeft = 181;
constexpr int kLocalNameTop = 700;
constexpr int kLocalCashTop = 724;
constexpr int kLocalLevelTop = 744;

// The other three panels are equal columns along the top edge.
constexpr int kSideAvatarLefts[] = {7, 350, 693};
constexpr int kSideLabelLefts[] = {165, 509, 852};
constexpr int kSideAvatarTop = 15;
constexpr int kSideAvatarWidth = 70;
constexpr int kSideAvatarHeight = 62;
constexpr int kSideNameTop = 15;
constexpr int kSideCashTop = 40;
constexpr int kSideLevelTop = 64;
// At the small scale the lower labels move down to stay clear of the name.
constexpr int kSmallLabelDrop = 2;

constexpr int kMarkWidth = 70;
constexpr int kMarkHeight = 29;
constexpr Place kReadyMarks[kPositionCount] = {{460, 630}, {60, 280}, {460, 110}, {900, 280}};
constexpr Place kFinishMarks[kPositionCount] = {{460, 630}, {60, 280}, {460, 88}, {900, 280}};

constexpr Place kFirstButton = {573, 730};
constexpr int kFirstButtonWidth = 50;
constexpr Place kButtonRows = {648, 699};
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 30;
constexpr int kButtonStep = 70;
constexpr int kRowStep = 32;
constexpr int kButtonsPerRow = 4;

constexpr Place kLocationStrip = {632, 654};
constexpr int kLocationStripWidth = 394;
constexpr int kLocationStripHeight = 39;
constexpr Place kLocationLabel = {760, 668};
constexpr Place kPhraseButtons[] = {{640, 659}, {640, 675}};
constexpr int kPhraseButtonWidth = 57;
constexpr int kPhraseButtonHeight = 13;
constexpr Place kBank = {700, 657};
constexpr Place kSmallBank = {690, 666};
// The strip's picture buttons show their normal pictures from the start.
constexpr int kFirstPhrasePicture = 516;
constexpr int kSecondPhrasePicture = 517;
constexpr int kBankPicture = 600;

void LayoutPanels(Client& client, bool small) {
    MainForm& form = client.scene.mainForm;
    PutSized(client, form.Tou[0], kLocalAvatar, kLocalAvatarWidth, kLocalAvatarHeight);
    // The side panels show the same avatar pictures in smaller images.
    for (std::size_t p = 0; p < kPositionCount; ++p)
        form.Tou[p].setStretch(true);
    Put(client, form.Nid[0], {kLocalLabelLeft, kLocalNameTop});
    Put(client, form.Cash[0], {kLocalLabelLeft, kLocalCashTop});
    Put(client, form.Level[0], {kLocalLabelLeft, kLocalLevelTop});
    const int drop = small ? kSmallLabelDrop : 0;
    for (std::size_t p = 1; p < kPositionCount; ++p) {
        PutSized(client, form.Tou[p], {kSideAvatarLefts[p - 1], kSideAvatarTop}, kSideAvatarWidth,
                 kSideAvatarHeight);
        form.Tou[p].setVisible(true);
        form.Tou[p].bringToFront();
        const int left = kSideLabelLefts[p - 1];
        Put(client, form.Nid[p], {left, kSideNameTop});
        form.Cash[p].move(ScaleX(client, left), ScaleY(client, kSideCashTop) + drop);
        form.Level[p].move(ScaleX(client, left), ScaleY(client, kSideLevelTop) + drop);
        if (small)
            form.Cash[p].setFontSize(kSmallFont);
    }
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        // Light text reads on the dark felt.
        for (Control* label : {&form.Nid[p], &form.Cash[p], &form.Level[p]})
            label->setForeColor(kPanelText);
        if (small)
            form.Level[p].setFontSize(kSmallFont);
    }
}

void LayoutMarkers(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        for (auto [mark, place] :
             {std::pair{&form.OK[p], kReadyMarks[p]}, std::pair{&form.first[p], kFinishMarks[p]}}) {
            PutSized(client, *mark, place, kMarkWidth, kMarkHeight);
            mark->setStretch(true);
        }
    }
}

// The first button sits alone; the other eight form two rows of four, each placed from the
// one before it.
void LayoutActionButtons(Client& client) {
    MainForm& form = client.scene.mainForm;
    PutSized(client, form.AnNiu[0], kFirstButton, kFirstButtonWidth, kButtonHeight);
    PutSized(client, form.AnNiu[1], kButtonRows, kButtonWidth, kButtonHeight);
    for (std::size_t i = 2; i < form.AnNiu.size(); ++i) {
        const bool rowStart = (i - 1) % kButtonsPerRow == 0;
        const Control& before = form.AnNiu[rowStart ? i - kButtonsPerRow : i - 1];
        const int left = rowStart ? before.left() : before.left() + ScaleX(client, kButtonStep);
        const int top = rowStart ? before.top() + ScaleY(client, kRowStep) : before.top();
        form.AnNiu[i].setGeometry(left, top, ScaleX(client, kButtonWidth),
                                  ScaleY(client, kButtonHeight));
    }
    for (std::size_t i = 0; i < form.AnNiu.size(); ++i) {
        // The button pictures are a little smaller or larger than the buttons; they fill them.
        form.AnNiu[i].setStretch(true);
        const int button = static_cast<int>(i);
        int entry = 2 * button + 2;
        if (button < kStartButton)
            entry = 2 * button;
        else if (button == kStartButton)
            entry =
                client.table.TableEntered ? kStartButtonReadyPicture : kStartButtonWaitingPicture;
        SetActionButtonPicture(client, button, entry);
    }
}

void LayoutLocationStrip(Client& client, bool small) {
    MainForm& form = client.scene.mainForm;
    Put(client, form.Location, kLocationLabel);
    // The strip is dark felt green: black text on it could not be read.
    form.Location.setForeColor(kPanelText);
    PutSized(client, form.imgword1, kPhraseButtons[0], kPhraseButtonWidth, kPhraseButtonHeight);
    PutSized(client, form.imgword2, kPhraseButtons[1], kPhraseButtonWidth, kPhraseButtonHeight);
    PutSized(client, form.imgLocation, kLocationStrip, kLocationStripWidth, kLocationStripHeight);
    // The strip's design runs 2 pixels past the table; it ends at the table's edge instead.
    Control& strip = form.imgLocation;
    strip.setSize(std::min(strip.width(), form.Pic1.width() - strip.left()), strip.height());
    LoadPictureResource(kFirstPhrasePicture, kGifResource, form.imgword1);
    LoadPictureResource(kSecondPhrasePicture, kGifResource, form.imgword2);
    form.imgword1.setStretch(small);
    form.imgword2.setStretch(small);
    // The bank button takes its picture's size, scaled down with the table at the small scale.
    LoadPictureResource(kBankPicture, kGifResource, form.Bank);
    const PictureSize bank = CatalogPictureSize(kBankPicture).value_or(PictureSize{});
    PutSized(client, form.Bank, small ? kSmallBank : kBank, bank.width, bank.height);
    form.Bank.setStretch(small);
}

} // namespace

void LayoutSeatPanels(Client& client) {
    const bool small = client.table.LayoutScaleX < 1.0F;
    LayoutPanels(client, small);
    LayoutActionButtons(client);
    LayoutMarkers(client);
    LayoutLocationStrip(client, small);
}

} // namespace quillon
