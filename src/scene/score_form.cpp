/*
 * Lays out the score board: four player columns side by side, each with an avatar, a name label, a
 * tall settlement list and a one-line list beneath it. With these constants the window is 2·12 +
 * 4·136 + 3·4 = 580 wide and 96 + 318 + 4 + 20 + 12 = 450 high.
 */
#include "scene/score_form.h"

#include "table/picture_catalog.h"

namespace quillon {
namespace {

constexpr int kMargin = 12;
constexpr int kColumnWidth = 136;
constexpr int kColumnGap = 4;
constexpr int kWidth = 2 * kMargin + 4 * kColumnWidth + 3 * kColumnGap;
constexpr int kAvatarTop = 30;
constexpr int kAvatarWidth = 56;
constexpr int kAvatarHeight = 60;
constexpr int kNameLeft = 62;
constexpr int kNameTop = 50;
constexpr int kListTop = 96;
constexpr int kListHeight = 318;
constexpr int kLastLineGap = 4;
constexpr int kLastLineHeight = 20;
constexpr int kHeight = kListTop + kListHeight + kLastLineGap + kLastLineHeight + kMargin;
constexpr int kCloseSize = 19;
constexpr int kCloseTop = 8;
constexpr std::uint32_t kNameBrown = 0x5A3210;

} // namespace

ScoreForm::ScoreForm(Scene& scene)
    : Form(scene, "score", kWidth, kHeight), Background(addBackground(kDialogPanel)),
      Image1(add(ControlKind::Image, "Image1")) {
    // The arrays are populated here, before the loop below indexes them.
    addArray(State, ControlKind::ListBox, "State");
    addArray(ID, ControlKind::Label, "ID");
    addArray(Tou, ControlKind::Image, "Tou");
    setCaption("战绩板");
    setOpacity(kLayered);
    for (std::size_t p = 0; p < kPlayers; ++p) {
        // Each column starts 140 pixels after the previous one: column 2 starts at 12 + 2·140 =
        // 292.
        const int left = kMargin + static_cast<int>(p) * (kColumnWidth + kColumnGap);
        Tou[p].setGeometry(left, kAvatarTop, kAvatarWidth, kAvatarHeight);
        Tou[p].setStretch(true);
        // The name sits right of the avatar: 136 − 62 = 74 pixels wide.
        ID[p].setGeometry(left + kNameLeft, kNameTop, kColumnWidth - kNameLeft, kLastLineHeight);
        ID[p].setCaption("玩家" + std::to_string(p));
        ID[p].setForeColor(kNameBrown);
        State[p].setGeometry(left, kListTop, kColumnWidth, kListHeight);
        // The extra list p + 4 is the one-line strip under column p, at top 96 + 318 + 4 = 418.
        State[p + kPlayers].setGeometry(left, kListTop + kListHeight + kLastLineGap, kColumnWidth,
                                        kLastLineHeight);
    }
    // Right-aligned inside the margin: left 580 − 12 − 19 = 549.
    Image1.setGeometry(kWidth - kMargin - kCloseSize, kCloseTop, kCloseSize, kCloseSize);
    Image1.setPicture(kTitleCloseNormal);
}

} // namespace quillon
