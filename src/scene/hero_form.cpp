/*
 * Lays out the hero list. A hand-number list sits at the left, then four equal player columns,
 * each with an avatar, a name, a score list and a total. The close picture sits at the top right.
 */
#include "scene/hero_form.h"

#include "table/picture_catalog.h"

namespace quillon {
namespace {

constexpr int kMargin = 12;
constexpr int kNumberWidth = 84;
constexpr int kColumnWidth = 100;
constexpr int kColumnGap = 4;
// 24 + 84 + 4 × 104 = 524 pixels, since each column carries the gap before it.
constexpr int kWidth = 2 * kMargin + kNumberWidth + 4 * (kColumnGap + kColumnWidth);
constexpr int kAvatarTop = 30;
constexpr int kAvatarWidth = 40;
constexpr int kAvatarHeight = 42;
constexpr int kNameGap = 4;
constexpr int kNameTop = 42;
constexpr int kLineHeight = 20;
constexpr int kListTop = 80;
constexpr int kListHeight = 204;
constexpr int kTotalTop = kListTop + kListHeight + 4;
// The totals sit 4 pixels below the lists, at 288, which makes the window 288 + 20 + 12 = 320
// pixels high.
constexpr int kHeight = kTotalTop + kLineHeight + kMargin;
constexpr int kCloseSize = 19;
constexpr int kCloseTop = 8;
constexpr std::uint32_t kNameBrown = 0x5A3210;
constexpr std::uint32_t kTotalRed = 0xA01010;

} // namespace

HeroForm::HeroForm(Scene& scene)
    : Form(scene, "Hero", kWidth, kHeight), Background(addBackground(kDialogPanel)),
      Num(add(ControlKind::ListBox, "Num")), Image1(add(ControlKind::Image, "Image1")) {
    addArray(Grade, ControlKind::ListBox, "Grade");
    addArray(sunScore, ControlKind::Label, "sunScore");
    addArray(ID, ControlKind::Label, "ID");
    addArray(Tou, ControlKind::Image, "Tou");
    setCaption("英雄榜");
    setOpacity(kLayered);
    Num.setGeometry(kMargin, kListTop, kNumberWidth, kListHeight);
    for (std::size_t p = 0; p < kPlayers; ++p) {
        // Column p starts at 100 + 104p, that is 100, 204, 308 and 412. The last column ends at
        // 512, one margin short of the right edge.
        const int left =
            kMargin + kNumberWidth + kColumnGap + static_cast<int>(p) * (kColumnWidth + kColumnGap);
        Tou[p].setGeometry(left, kAvatarTop, kAvatarWidth, kAvatarHeight);
        Tou[p].setStretch(true);
        const int nameLeft = left + kAvatarWidth + kNameGap;
        // The name fills the rest of the column beside the avatar: 100 - 44 = 56 pixels.
        ID[p].setGeometry(nameLeft, kNameTop, left + kColumnWidth - nameLeft, kLineHeight);
        ID[p].setCaption("玩家" + std::to_string(p));
        ID[p].setForeColor(kNameBrown);
        Grade[p].setGeometry(left, kListTop, kColumnWidth, kListHeight);
        sunScore[p].setGeometry(left, kTotalTop, kColumnWidth, kLineHeight);
        sunScore[p].setForeColor(kTotalRed);
    }
    // The right edge is one margin in: 524 - 12 - 19 = 493.
    Image1.setGeometry(kWidth - kMargin - kCloseSize, kCloseTop, kCloseSize, kCloseSize);
    Image1.setPicture(kTitleCloseNormal);
}

} // namespace quillon
