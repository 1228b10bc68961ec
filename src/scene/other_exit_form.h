#pragma once

#include "scene/form.h"

namespace quillon {

// The general notice window: a text and OK / Cancel picture buttons.
class OtherExitForm : public Form {
public:
    explicit OtherExitForm(Scene& scene)
        : Form(scene, "frmOtherExit"), Label1(add(ControlKind::Label, "Label1")),
          imgOK(add(ControlKind::Image, "imgOK")), imgCancel(add(ControlKind::Image, "imgCancel")) {
    }

    Control& Label1;
    Control& imgOK;
    Control& imgCancel;
};

} // namespace quillon
