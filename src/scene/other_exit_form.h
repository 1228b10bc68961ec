#pragma once

#include "scene/form.h"
#include "table/picture_catalog.h"

namespace quillon {

// The general notice window: a text and OK / Cancel picture buttons.
class OtherExitForm : public Form {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 150;
    // Entries 0 and 2 of the dialog button pictures: confirm and cancel.
    static constexpr int kOkPicture = 170;
    static constexpr int kCancelPicture = 172;

    explicit OtherExitForm(Scene& scene)
        : Form(scene, "frmOtherExit", kWidth, kHeight), Background(addBackground(kDialogPanel)),
          Label1(add(ControlKind::Label, "Label1")), imgOK(add(ControlKind::Image, "imgOK")),
          imgCancel(add(ControlKind::Image, "imgCancel")) {
        setCaption("退出");
        setOpacity(kLayered);
        Label1.setGeometry(20, 20, 280, 66);
        Label1.setFontSize(11);
        Label1.setForeColor(kTextBrown);
        imgOK.setGeometry(60, 104, 70, 29);
        imgOK.setPicture(kOkPicture);
        imgCancel.setGeometry(190, 104, 70, 29);
        imgCancel.setPicture(kCancelPicture);
    }

    Control& Background;
    Control& Label1;
    Control& imgOK;
    Control& imgCancel;

private:
    static constexpr std::uint32_t kTextBrown = 0x5A3210;
};

} // namespace quillon
