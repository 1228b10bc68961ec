/*
 * Builds the exit dialog on its dialog-panel background: a question label, a warning label and two
 * image buttons, confirm and cancel.
 */
#include "scene/exit_form.h"

#include "table/picture_catalog.h"

namespace quillon {
namespace {

constexpr std::uint32_t kWarningRed = 0xC00000;
constexpr std::uint32_t kQuestionBrown = 0x5A3210;

} // namespace

ExitForm::ExitForm(Scene& scene)
    : Form(scene, "frmExit", kWidth, kHeight), Background(addBackground(kDialogPanel)),
      Label1(add(ControlKind::Label, "Label1")), lblWarning(add(ControlKind::Label, "lblWarning")),
      pbCloseMe(add(ControlKind::Image, "pbCloseMe")),
      pbCancel(add(ControlKind::Image, "pbCancel")) {
    setCaption("退出");
    setOpacity(kLayered);
    // The labels run from 24 to 256 across the 280-pixel width, which leaves 24 pixels on each
    // side.
    Label1.setGeometry(24, 22, 232, 26);
    Label1.setCaption("您真的要退出吗？");
    Label1.setFontSize(12);
    Label1.setForeColor(kQuestionBrown);
    lblWarning.setGeometry(24, 56, 232, 22);
    lblWarning.setCaption("游戏正在进行，逃跑会扣分！");
    lblWarning.setFontSize(10);
    lblWarning.setForeColor(kWarningRed);
    // The buttons end at 120 and 230, so the pair is centred on 140, the middle of the dialog.
    pbCloseMe.setGeometry(50, 94, 70, 29);
    pbCancel.setGeometry(160, 94, 70, 29);
}

} // namespace quillon
