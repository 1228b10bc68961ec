/*
 * Builds the chat window and the phrase window on the same dialog panel, each with a strip across
 * the top and a close label at its right end. The chat window holds one list below the strip. The
 * phrase window stacks two lists of the same size, filled from phrase lists 1 and 2, with the
 * second hidden.
 */
#include "scene/talk_form.h"

#include "chat/phrases.h"
#include "table/picture_catalog.h"

namespace quillon {
namespace {

constexpr int kMargin = 8;
constexpr int kTitleHeight = 22;
constexpr int kCloseWidth = 30;
constexpr std::uint32_t kTitleBrown = 0x5A3210;

// A line of 44 columns of the list font, plus the scroll bar.
constexpr int kTalkWidth = 320;
constexpr int kTalkHeight = 168;
constexpr int kHuifuWidth = 210;
constexpr int kHuifuHeight = 190;

// Right-aligned in the strip: in the 320-wide chat window it sits at 320 − 8 − 30 = 282, 30×18.
void PlaceClose(Control& label, int formWidth) {
    label.setGeometry(formWidth - kMargin - kCloseWidth, 4, kCloseWidth, kTitleHeight - 4);
    label.setCaption("关闭");
    label.setForeColor(kTitleBrown);
}

} // namespace

TalkForm::TalkForm(Scene& scene)
    : Form(scene, "Talk", kTalkWidth, kTalkHeight), Background(addBackground(kDialogPanel)),
      Text1(add(ControlKind::ListBox, "Text1")), Label1(add(ControlKind::Label, "Label1")) {
    setCaption("聊天");
    setOpacity(kLayered);
    // The list fills the space below the strip: 304 wide and 168 − 22 − 2 − 8 = 136 high.
    Text1.setGeometry(kMargin, kTitleHeight + 2, kTalkWidth - 2 * kMargin,
                      kTalkHeight - kTitleHeight - 2 - kMargin);
    PlaceClose(Label1, kTalkWidth);
}

HuifuForm::HuifuForm(Scene& scene)
    : Form(scene, "huifu", kHuifuWidth, kHuifuHeight), Background(addBackground(kDialogPanel)),
      List1(add(ControlKind::ListBox, "List1")), List2(add(ControlKind::ListBox, "List2")),
      Label1(add(ControlKind::Label, "Label1")) {
    setCaption("短语");
    setOpacity(kLayered);
    // Both lists get the same rectangle, 194×158 here, so they overlap exactly.
    for (auto [list, number] : {std::pair{&List1, 1}, std::pair{&List2, 2}}) {
        list->setGeometry(kMargin, kTitleHeight + 2, kHuifuWidth - 2 * kMargin,
                          kHuifuHeight - kTitleHeight - 2 - kMargin);
        for (const char* phrase : PhraseListOf(number))
            list->addItem(phrase);
    }
    // Hidden after filling, so List1 is the one shown first.
    List2.setVisible(false);
    PlaceClose(Label1, kHuifuWidth);
}

} // namespace quillon
