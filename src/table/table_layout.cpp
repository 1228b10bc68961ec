/*
 * Sizes and places the table's controls from table-pixel constants, turned into window pixels by
 * ScaleX, ScaleY, Put and PutSized, with smaller variants when LayoutScaleX is under 1.
 * LayoutTableControls runs the steps in a fixed order: the clock, the corner panel, the play-phase
 * buttons, the card images, the bid buttons, the speech bubbles with the message and chat lines,
 * the trump indicator, the bury button and the score icons. The order matters where one control is
 * placed from another. The strip buttons read WebBrowser1's left, so the corner panel comes first,
 * and they also read imgLocation's top, which must already be placed.
 */
#include "table/table_layout.h"

#include "app/client.h"
#include "platform/screen.h"
#include "table/card_sizes.h"
#include "table/layout_scale.h"
#include "table/picture_catalog.h"
#include "table/picture_loader.h"
#include "table/position_anchors.h"
#include "table/turn_clock.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr Place kFirstOperation = {420, 470};
constexpr int kOperationWidth = 60;
constexpr int kOperationHeight = 40;
constexpr int kStripButtonWidth = 62;
constexpr int kStripButtonHeight = 25;
constexpr double kSecondOperationStep = 1.3;
constexpr std::size_t kFirstStripButton = 3;
constexpr std::size_t kLastStripButton = 4;
constexpr int kStripButtonsBase = 2;
constexpr int kSmallStripMargin = 10;
// Entries of the play button picture table each member starts with.
constexpr struct {
    std::size_t member, entry;
} kOperationPictures[] = {{0, 0}, {1, 3}, {3, 9}, {4, 11}};
constexpr std::size_t kStartingOperations = 5;

constexpr int kFanSize = 200;
// At the small scale the fans stretch into a fixed square of table pixels.
constexpr int kSmallFanSize = 150;
constexpr Place kFanPlaces[] = {{0, 240}, {400, 110}, {800, 240}};

constexpr int kBidButtonWidth = 66;
constexpr int kBidButtonHeight = 38;
constexpr int kBidButtonTop = 470;

constexpr Place kSpeakPlaces[kPositionCount] = {{94, 513}, {8, 280}, {0, 110}, {936, 280}};
constexpr double kTopSpeakAlong = 0.8;
constexpr int kBubbleWidth = 131;
constexpr int kBubbleHeight = 102;

constexpr int kSysmsgLeft = 312;
constexpr int kSysmsgTop = 696;
constexpr int kSysmsgRaise = 2;
constexpr int kSysmsgWidth = 281;
constexpr int kSysmsgPairHeight = 26;
constexpr int kSysmsgPairExtra = 4;

constexpr Place kChatButton = {594, 695};
constexpr int kChatButtonWidth = 25;
constexpr Place kChatLine = {312, 732};
constexpr int kChatLineWidth = 250;
constexpr int kChatHeight = 33;
constexpr Place kBird = {936, 680};
constexpr int kBirdWidth = 82;
constexpr int kBirdHeight = 80;
constexpr Place kFirstBottomCard = {104, 616};
constexpr int kPointCardsTop = 536;
constexpr int kFirstPointCardLeft = 112;
constexpr int kPointCardStep = 15;
constexpr int kClockDigitsFont = 13;
constexpr int kSmallClockDigitsFont = 10;
constexpr Place kBidIcon{8, 560};
constexpr int kCounterIconWidth = 46;
constexpr int kCounterIconHeight = 30;
constexpr Place kPointsIcon{8, 600};
constexpr int kIconLabelRight = 50;
constexpr int kIconLabelDrop = 10;
constexpr int kIconLabelWidth = 65;
constexpr std::uint32_t kIconLabelText = 0xFFF4C8;
constexpr Place kTrumpIndicator = {920, 110};
constexpr int kTrumpIndicatorWidth = 73;
constexpr int kTrumpIndicatorHeight = 130;
constexpr Place kBuryButton = {460, 456};
constexpr int kBuryButtonWidth = 66;
constexpr int kBuryButtonHeight = 38;
// The corner web panel sits just inside the decoration picture.
constexpr int kWebPanelInset = 2;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Every card image stretches its picture to the control.
void SizeAsOtherCard(Client& client, Control& control) {
    control.setSize(ScaleX(client, kOtherCardWidth), ScaleY(client, kOtherCardHeight));
    control.setStretch(true);
}

void LayoutClock(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.Time_Img.setSize(ScaleX(client, kClockWidth), ScaleY(client, kClockHeight));
    LoadPictureResource(kTurnClockFace, kGifResource, form.Time_Img);
    form.Time_Img.setStretch(true);
    form.Number.setSize(ScaleX(client, kClockDigitsSize), ScaleY(client, kClockDigitsSize));
    // Digits that fill their square read at a glance.
    form.Number.setFontSize(client.table.LayoutScaleX < 1.0F ? kSmallClockDigitsFont
                                                             : kClockDigitsFont);
    PlaceClock(client, kLocalPosition);
}

// The corner panel is placed before anything that is placed from it, and stays hidden until a
// page has loaded into it.
void LayoutCornerPanel(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.Bird.setGeometry(ScaleX(client, kBird.left), ScaleY(client, kBird.top),
                          ScaleX(client, kBirdWidth), ScaleY(client, kBirdHeight));
    // The panel is offset from the decoration by kWebPanelInset unscaled pixels but keeps the
    // decoration's full size.
    form.WebBrowser1.setGeometry(form.Bird.left() + kWebPanelInset,
                                 form.Bird.top() + kWebPanelInset, form.Bird.width(),
                                 form.Bird.height());
    form.WebBrowser1.setVisible(false);
}

void LayoutOperations(Client& client) {
    MainForm& form = client.scene.mainForm;
    Control& first = form.Operation[0];
    first.setGeometry(ScaleX(client, kFirstOperation.left), ScaleY(client, kFirstOperation.top),
                      ScaleX(client, kOperationWidth), ScaleY(client, kOperationHeight));
    // Every button first takes the first button's geometry. Member 1 is then moved right by 1.3
    // widths, so a width of 60 puts it Round(78) = 78 pixels further along.
    for (std::size_t i = 1; i < form.Operation.size(); ++i)
        form.Operation[i].setGeometry(first.left(), first.top(), first.width(), first.height());
    form.Operation[1].setLeft(first.left() + Round(kSecondOperationStep * first.width()));
    for (std::size_t i = kFirstStripButton; i <= kLastStripButton; ++i) {
        Control& button = form.Operation[i];
        button.setSize(ScaleX(client, kStripButtonWidth), ScaleY(client, kStripButtonHeight));
        // The two buttons stand on the location strip, stacked upwards.
        const int top =
            form.imgLocation.top() - (static_cast<int>(i) - kStripButtonsBase) * button.height();
        // Member 3 ends one button height above the strip and member 4 two heights above, since i
        // - kStripButtonsBase is 1 and 2. Below the full scale the pair is pushed against the
        // screen's right edge, kSmallStripMargin unscaled pixels in; otherwise it lines up with
        // the corner web panel's left.
        const int left = client.table.LayoutScaleX < 1.0F
                             ? client.services.screen.width() - button.width() - kSmallStripMargin
                             : form.WebBrowser1.left();
        button.move(left, top);
    }
    // Members of Operation not listed in kOperationPictures, member 2 among them, get no picture
    // here.
    for (const auto& start : kOperationPictures)
        LoadPictureResource(client.table.pictures.playButtons[start.entry], kGifResource,
                            form.Operation[start.member]);
    // Only the first kStartingOperations members are stretched, hidden and disabled here; any
    // later member keeps its state.
    for (std::size_t i = 0; i < kStartingOperations; ++i) {
        // The pictures fill the buttons, so what is drawn is what takes the clicks.
        form.Operation[i].setStretch(true);
        form.Operation[i].setVisible(false);
        form.Operation[i].setEnabled(false);
    }
}

void LayoutCards(Client& client) {
    MainForm& form = client.scene.mainForm;
    // The local card images are only set to stretch; unlike the other positions' images, they are
    // given no size here.
    for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
        form.cardImage0[i].setStretch(true);
    for (int position = 1; position < kPositionCount; ++position)
        for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
            SizeAsOtherCard(client, form.cardImages(position)[i]);
    const bool small = client.table.LayoutScaleX < 1.0F;
    // Each fan takes its place from kFanPlaces by index, so the fan array must have no more
    // members than the three places. Below the full scale a fan is a fixed kSmallFanSize square
    // that stretches its picture; otherwise it is a kFanSize square, unscaled and not stretched.
    for (std::size_t i = 0; i < form.shanImage.size(); ++i) {
        Control& fan = form.shanImage[i];
        Put(client, fan, kFanPlaces[i]);
        if (small) {
            fan.setSize(kSmallFanSize, kSmallFanSize);
            fan.setStretch(true);
        } else {
            fan.setSize(kFanSize, kFanSize);
        }
    }
    for (std::size_t i = 0; i < form.img_Kpai.size(); ++i)
        SizeAsOtherCard(client, form.img_Kpai[i]);
    // Only the first bottom card gets a place here; the others are only sized.
    Put(client, form.img_Kpai[0], kFirstBottomCard);
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        SizeAsOtherCard(client, form.img_tmpLast[p]);
        SizeAsOtherCard(client, form.img_LastLun[p]);
        // The current trick is only kept; the previous one is shown on request.
        form.img_tmpLast[p].setVisible(false);
        form.img_LastLun[p].setVisible(false);
        // Each previous-trick image goes ScaleX(kPreviousTrickOffset) pixels left of its
        // position's scaled anchor play spot.
        form.img_LastLun[p].move(ScaleX(client, kPositionAnchors[p].PlaySpotX) -
                                     ScaleX(client, kPreviousTrickOffset),
                                 ScaleY(client, kPositionAnchors[p].PlaySpotY));
    }
    Put(client, form.img_DeFen[0], {kFirstPointCardLeft, kPointCardsTop});
    // The point cards form one row from the first, each ScaleX(kPointCardStep) right of the one
    // before and on the first card's top.
    for (std::size_t i = 1; i < form.img_DeFen.size(); ++i)
        form.img_DeFen[i].move(form.img_DeFen[i - 1].left() + ScaleX(client, kPointCardStep),
                               form.img_DeFen[0].top());
}

void LayoutSpeechAndMessages(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        Put(client, form.Speak[p], kSpeakPlaces[p]);
    const Control& topAvatar = form.Tou[2];
    // The top position's bubble starts at 0.8 of the top avatar's width: with a width of 60 that
    // is 48 pixels right of the avatar's left. Only its left changes here, so it keeps its scaled
    // top from kSpeakPlaces.
    form.Speak[2].setLeft(topAvatar.left() + Round(kTopSpeakAlong * topAvatar.width()));
    // The side players' bid bubbles take the size of their pictures, scaled with the table,
    // and stay on it: the right one's place would put most of a bubble past the edge.
    for (std::size_t p = 1; p < kPositionCount; ++p) {
        Control& bubble = form.Speak[p];
        bubble.setSize(ScaleX(client, kBubbleWidth), ScaleY(client, kBubbleHeight));
        bubble.setStretch(true);
        // The clamp keeps each bubble's right edge within Pic1: with Pic1 1024 wide and a 131-wide
        // bubble at 936, the left becomes min(936, 893) = 893.
        bubble.setLeft(std::min(bubble.left(), form.Pic1.width() - bubble.width()));
    }

    const double s = client.table.LayoutScaleY;
    Control& upper = form.Sysmsg[0];
    // Each message line is half of the pair height scaled by LayoutScaleY plus kSysmsgPairExtra,
    // rounded: at a scale of 1 that is Round(30 / 2) = 15. The upper line is raised kSysmsgRaise
    // unscaled pixels, and the lower one sits directly beneath it with the same size.
    upper.setGeometry(ScaleX(client, kSysmsgLeft), ScaleY(client, kSysmsgTop) - kSysmsgRaise,
                      ScaleX(client, kSysmsgWidth),
                      Round((kSysmsgPairHeight * s + kSysmsgPairExtra) / 2));
    form.Sysmsg[1].setGeometry(upper.left(), upper.top() + upper.height(), upper.width(),
                               upper.height());

    // The chat button and the chat line share kChatHeight, scaled for both.
    form.Lbchat.setGeometry(ScaleX(client, kChatButton.left), ScaleY(client, kChatButton.top),
                            ScaleX(client, kChatButtonWidth), ScaleY(client, kChatHeight));
    form.Chat.setGeometry(ScaleX(client, kChatLine.left), ScaleY(client, kChatLine.top),
                          ScaleX(client, kChatLineWidth), ScaleY(client, kChatHeight));
}

} // namespace

// The bid and taken-points icons, each with its number label to the right and a little below.
void LayoutScoreIcons(Client& client) {
    MainForm& form = client.scene.mainForm;
    // Each pair is an icon and its number label; the places and pictures arrays that follow are
    // indexed the same way.
    const std::pair<Control*, Control*> icons[] = {{&form.Ljfen1, &form.Ljfen2},
                                                   {&form.Ldfen1, &form.Ldfen2}};
    const Place places[] = {kBidIcon, kPointsIcon};
    const int pictures[] = {kBidCounterIcon, kPointsCounterIcon};
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        auto [icon, label] = icons[i];
        PutSized(client, *icon, places[i], kCounterIconWidth, kCounterIconHeight);
        LoadPictureResource(pictures[i], kGifResource, *icon);
        icon->setStretch(true);
        // The label is given a height of 0 and the kIconLabelText color; only its left, top and
        // width are placed from the icon.
        label->setGeometry(icon->left() + ScaleX(client, kIconLabelRight),
                           icon->top() + ScaleY(client, kIconLabelDrop),
                           ScaleX(client, kIconLabelWidth), 0);
        label->setForeColor(kIconLabelText);
    }
}

void LayoutTableControls(Client& client) {
    MainForm& form = client.scene.mainForm;
    LayoutClock(client);
    LayoutCornerPanel(client);
    LayoutOperations(client);
    LayoutCards(client);
    // The bid buttons get only a size and a shared top here, and their lefts stay as they are.
    for (std::size_t i = 0; i < form.btnJiaofen.size(); ++i) {
        form.btnJiaofen[i].setSize(ScaleX(client, kBidButtonWidth),
                                   ScaleY(client, kBidButtonHeight));
        form.btnJiaofen[i].setTop(ScaleY(client, kBidButtonTop));
    }
    LayoutSpeechAndMessages(client);
    // The trump indicator and the bury button stretch their pictures into their scaled sizes.
    PutSized(client, form.Ima_ZHS1, kTrumpIndicator, kTrumpIndicatorWidth, kTrumpIndicatorHeight);
    form.Ima_ZHS1.setStretch(true);
    PutSized(client, form.Img_KouPai, kBuryButton, kBuryButtonWidth, kBuryButtonHeight);
    form.Img_KouPai.setStretch(true);
    LayoutScoreIcons(client);
}

} // namespace quillon
