/*
 * Lays out the sound settings window as four rows, each a caption label and a toggle, then sizes
 * the two buttons. Captions are placed 52 pixels apart; the toggles and buttons get only their
 * size here, with no position.
 */
#include "scene/vos_set_form.h"

#include "table/picture_catalog.h"

#include <array>

namespace quillon {
namespace {

constexpr int kCaptionLeft = 24;
constexpr int kFirstCaptionTop = 48;
constexpr int kRowPitch = 52;
constexpr int kCaptionWidth = 110;
constexpr int kCaptionHeight = 26;
constexpr int kToggleWidth = 64;
constexpr int kToggleHeight = 26;
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 29;
constexpr int kCaptionFont = 11;
constexpr std::uint32_t kCaptionBrown = 0x5A3210;
// One caption per row, in row order: the array has room for exactly kRows entries.
constexpr std::array<const char*, VosSetForm::kRows> kCaptions{"背景音乐", "游戏音效", "语音聊天",
                                                               "桌面背景"};

} // namespace

VosSetForm::VosSetForm(Scene& scene)
    : Form(scene, "VosSet", kWidth, kHeight), Background(addBackground(kDialogPanel)) {
    addArray(Command2, ControlKind::Image, "Command2");
    addArray(Image1, ControlKind::Label, "Image1");
    addArray(Command1, ControlKind::Image, "Command1");
    setCaption("音效设置");
    setOpacity(kLayered);
    // Row r's caption top is 48 + 52r, so row 3 sits at 204.
    for (std::size_t row = 0; row < kRows; ++row) {
        Control& caption = Image1[row];
        caption.setGeometry(kCaptionLeft, kFirstCaptionTop + static_cast<int>(row) * kRowPitch,
                            kCaptionWidth, kCaptionHeight);
        caption.setCaption(kCaptions[row]);
        caption.setFontSize(kCaptionFont);
        caption.setForeColor(kCaptionBrown);
        // Only the size is set; the toggle keeps whatever position it has.
        Command2[row].setSize(kToggleWidth, kToggleHeight);
        // Only the first toggle is part of the window's design; loading adds the others.
        Command2[row].setVisible(row == 0);
    }
    // Both buttons are sized alike.
    for (Control* button : Command1)
        button->setSize(kButtonWidth, kButtonHeight);
}

} // namespace quillon
