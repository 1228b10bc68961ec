/*
 * Turns a picture number into a freshly painted image. PaintPicture sizes a transparent ARGB image
 * from the catalogue. Numbers at or above kIllegalPlayNotice go to PaintFormPicture, which matches
 * named catalogue constants. All lower numbers go to PaintNumbered, which walks ascending number
 * ranges and decodes each number into one painter call with its text, colour, state, suit, rank or
 * seat. The small helpers keep the shared decoding in one place.
 */
#include "art/painters.h"
#include "art/suit_shape.h"
#include "table/picture_catalog.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace quillon::art {

namespace {

// Base colours shared by the action, dialog and play button families below.
constexpr QColor kActionColour(200, 110, 20);
constexpr QColor kDialogColour(40, 100, 170);
constexpr QColor kPlayColour(30, 140, 70);

// Texts of the action buttons by entry pair: send, chat, start, continue, settings, hide,
// record, history, rules, quit.
QString ActionText(int entry) {
    static const std::array<const char*, 10> kTexts{"发送", "聊天", "开始", "继续", "设置",
                                                    "隐藏", "战绩", "历史", "规则", "退出"};
    // Each text serves two consecutive entries, a normal and a hover picture, so the entry is
    // halved: entry 7 gives index 3.
    return QString::fromUtf8(kTexts[static_cast<std::size_t>(entry / 2)]);
}

// Only the hover flag varies within a pair; call sites spell out the other states themselves.
ButtonLook Hoverable(QColor base, bool hover) {
    return {base, hover ? ButtonState::Hover : ButtonState::Normal};
}

// Suits of the suit buttons and trump indicators, in their order spade, heart, club, diamond.
int SuitOfButtonOrder(int k) {
    static constexpr std::array<int, 4> kSuits{kSpades, kHearts, kClubs, kDiamonds};
    // k must be 0..3; suit-button pairs and trump indicators both decode into this order.
    return kSuits[static_cast<std::size_t>(k)];
}

void PaintLargeCard(QImage& image, int number) {
    // 16 and 17 are the jokers, with the flag set for 17. Otherwise the bits above the low four
    // are the suit and the low four the rank, so 35 paints suit 2 (hearts) at rank 3.
    if (number == 16 || number == 17)
        PaintJoker(image, number == 17);
    else
        PaintCardFace(image, number / 16, number % 16);
}

// The small set runs ace, two, three .. king per suit.
void PaintSmallCard(QImage& image, int number) {
    // 353 and 354 are the two jokers, with the flag set for 354.
    if (number >= 353) {
        PaintJoker(image, number == 354);
        return;
    }
    const int suit = (number - 301) / 13;
    const int place = (number - 301) % 13;
    // Ace and two become ranks 14 and 15, matching the large-card numbering: 316 gives suit 1,
    // place 2, rank 3.
    PaintCardFace(image, suit, place == 0 ? 14 : place == 1 ? 15 : place + 1);
}

void PaintPlayButton(QImage& image, int number) {
    // 178..186 hold three texts, each in normal, hover and disabled states: 183 gives i 5, so text
    // 1 in the disabled state.
    if (number <= 186) {
        static const std::array<const char*, 3> kTexts{"出牌", "提示", "扣底"};
        static constexpr std::array kStates{ButtonState::Normal, ButtonState::Hover,
                                            ButtonState::Disabled};
        const auto i = static_cast<std::size_t>(number - 178);
        PaintButton(image, QString::fromUtf8(kTexts[i / 3]), {kPlayColour, kStates[i % 3]});
        return;
    }
    // 187..190 are two texts, each as a normal then a disabled picture.
    const int i = number - 187;
    PaintButton(image, i < 2 ? QStringLiteral("看底牌") : QStringLiteral("上一轮"),
                {kPlayColour, i % 2 ? ButtonState::Disabled : ButtonState::Normal});
}

void PaintDialogButton(QImage& image, int number) {
    switch (number) {
    case 170:
    case 171:
        PaintButton(image, QStringLiteral("确定"), Hoverable(kDialogColour, number == 171));
        return;
    case 172:
    case 173:
        PaintButton(image, QStringLiteral("取消"), Hoverable(kDialogColour, number == 173));
        return;
    case 174:
        PaintButton(image, QStringLiteral("开"), {QColor(40, 150, 60), ButtonState::Normal});
        return;
    case 175:
        PaintButton(image, QStringLiteral("关"), {QColor(150, 50, 40), ButtonState::Normal});
        return;
    default:
        // 176 and 177 are the two background choices, filled in the same two felt colours that
        // PaintTableBackground uses for variants 0 and 1.
        PaintButton(
            image, number == 176 ? QStringLiteral("背景一") : QStringLiteral("背景二"),
            {number == 176 ? QColor(30, 118, 62) : QColor(28, 92, 128), ButtonState::Normal});
    }
}

void PaintFormPicture(QImage& image, int number) {
    switch (number) {
    case kIllegalPlayNotice:
        PaintNotice(image, QStringLiteral("出牌不符合规则!"));
        return;
    case kWrongBuryCountNotice:
        PaintNotice(image, QStringLiteral("扣牌张数不对!"));
        return;
    case kBuryPromptNotice:
        PaintNotice(image, QStringLiteral("请扣底牌!"));
        return;
    case kBankerBuryingNotice:
        PaintNotice(image, QStringLiteral("庄家扣牌中，请稍等……"));
        return;
    case kChooseScoreBackground:
        PaintScoreDialog(image);
        return;
    case kFrameSkin:
        PaintFrameSkin(image);
        return;
    case kTitleCloseNormal:
    case kTitleCloseHover:
    case kTitleClosePressed:
        // The offset from the normal constant, taken modulo 3, becomes the state that
        // PaintTitleButton colours by: 0 normal, 1 hover, any other pressed.
        PaintTitleButton(image, TitleGlyph::Close, (number - kTitleCloseNormal) % 3);
        return;
    case kTitleMinimiseNormal:
    case kTitleMinimiseHover:
    case kTitleMinimisePressed:
        PaintTitleButton(image, TitleGlyph::Minimise, (number - kTitleMinimiseNormal) % 3);
        return;
    case kDialogPanel:
        PaintDialogPanel(image);
        return;
    case kTurnClockFace:
        PaintTurnClock(image);
        return;
    case kBidCounterIcon:
        PaintCounterIcon(image, QStringLiteral("叫分"));
        return;
    case kPointsCounterIcon:
        PaintCounterIcon(image, QStringLiteral("得分"));
        return;
    case kSpeakBoxFirst:
    case kSpeakBoxFirst + 1:
    case kSpeakBoxFirst + 2:
    case kSpeakBoxLast:
        // The local player's bubble points down-left like the left-hand neighbour's.
        PaintBubble(image, {}, std::max(1, number - kSpeakBoxFirst));
        return;
    default:
        // Any other form number is taken as a table background, its variant counted from
        // kTableBackground1.
        PaintTableBackground(image, number - kTableBackground1);
    }
}

void PaintNumbered(QImage& image, int number) {
    // Each branch relies on the earlier ones having taken every lower number; 18 is the card back
    // inside the large-card range.
    if (number <= 63 && number != 18)
        PaintLargeCard(image, number);
    else if (number == 18) {
        QPainter painter(&image);
        PaintCardBack(painter, QRectF(image.rect()));
    } else if (number <= 149)
        PaintBackFan(image, number - 129);
    else if (number <= 169)
        PaintButton(image, ActionText(number - 150), Hoverable(kActionColour, number % 2));
    else if (number <= 177)
        PaintDialogButton(image, number);
    else if (number <= 190)
        PaintPlayButton(image, number);
    else if (number <= 238)
        PaintBubble(image, QStringLiteral("过"), (number - 229) / 3);
    else if (number <= 259)
        PaintAvatar(image, number - 240);
    else if (number <= 272)
        PaintBackFan(image, number - 259);
    else if (number <= 282)
        PaintReadyMark(image, number - 280);
    else if (number <= 300)
        PaintButton(image, ActionText(number - 281), Hoverable(kActionColour, number % 2 == 0));
    else if (number <= 354)
        PaintSmallCard(image, number);
    else if (number <= 519)
        PaintButton(image, (number % 2 ? QStringLiteral("短语2") : QStringLiteral("短语1")),
                    Hoverable(kDialogColour, number >= 518));
    else if (number <= 527)
        PaintSuitButton(image, SuitOfButtonOrder((number - 520) / 2), number % 2);
    else if (number <= 601)
        PaintButton(image, QStringLiteral("仓库"), Hoverable(kActionColour, number == 601));
    else if (number <= 739)
        PaintBubble(image, QStringLiteral("%1分").arg(55 + 5 * (number % 10)), (number - 700) / 10);
    else if (number <= 833)
        PaintPointCard(image, (number - 800) / 10, std::array{5, 10, 13}[number % 10 - 1]);
    else if (number <= 843)
        PaintButton(image, number < 842 ? QStringLiteral("确定") : QStringLiteral("放弃"),
                    Hoverable(kDialogColour, number % 2));
    else
        PaintTrumpIndicator(image, SuitOfButtonOrder(number - 850));
}

} // namespace

// The catalogue size is dereferenced without a check, so the number must be one the catalogue
// knows.
QImage PaintPicture(int number) {
    const auto size = CatalogPictureSize(number);
    QImage image(size->width, size->height, QImage::Format_ARGB32_Premultiplied);
    // Areas a painter leaves untouched stay see-through.
    image.fill(Qt::transparent);
    if (number >= kIllegalPlayNotice)
        PaintFormPicture(image, number);
    else
        PaintNumbered(image, number);
    return image;
}

} // namespace quillon::art
