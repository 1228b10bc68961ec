#pragma once

#include "scene/form.h"

namespace quillon {

// The exit dialog: a question, the warning about leaving a running hand, confirm and cancel.
class ExitForm : public Form {
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 140;

    explicit ExitForm(Scene& scene);

    Control& Background;
    Control& Label1;
    Control& lblWarning;
    Control& pbCloseMe;
    Control& pbCancel;
};

} // namespace quillon
