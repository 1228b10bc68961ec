#pragma once

#include "scene/form.h"

namespace quillon {

// The general notice window: a text and OK / Cancel picture buttons.
class OtherExitForm : public Form {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 150;

    explicit OtherExitForm(Scene& scene)
        : Form(scene, "frmOtherExit"), Label1(add(ControlKind::Label, "Label1")),
          imgOK(add(ControlKind::Image, "imgOK")), imgCancel(add(ControlKind::Image, "imgCancel")) {
        setCaption("退出");
        setGeometry(0, 0, kWidth, kHeight);
        Label1.setGeometry(20, 20, 280, 60);
        Label1.setFontSize(11);
        imgOK.setGeometry(60, 100, 70, 29);
        imgCancel.setGeometry(190, 100, 70, 29);
    }

    Control& Label1;
    Control& imgOK;
    Control& imgCancel;
};

} // namespace quillon
