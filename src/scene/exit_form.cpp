#include "scene/exit_form.h"

namespace quillon {
namespace {

constexpr std::uint32_t kWarningRed = 0xC00000;

} // namespace

ExitForm::ExitForm(Scene& scene)
    : Form(scene, "frmExit"), Label1(add(ControlKind::Label, "Label1")),
      lblWarning(add(ControlKind::Label, "lblWarning")),
      pbCloseMe(add(ControlKind::Image, "pbCloseMe")),
      pbCancel(add(ControlKind::Image, "pbCancel")) {
    setCaption("退出");
    setGeometry(0, 0, kWidth, kHeight);
    Label1.setGeometry(20, 20, 240, 24);
    Label1.setCaption("您真的要退出吗？");
    Label1.setFontSize(11);
    lblWarning.setGeometry(20, 52, 240, 20);
    lblWarning.setCaption("游戏正在进行，逃跑会扣分！");
    lblWarning.setForeColor(kWarningRed);
    pbCloseMe.setGeometry(50, 90, 70, 29);
    pbCancel.setGeometry(160, 90, 70, 29);
}

} // namespace quillon
