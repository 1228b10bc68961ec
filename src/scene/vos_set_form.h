#pragma once

#include "scene/form.h"

namespace quillon {

// The sound settings window: a caption and a toggle per row (tune, effects, voices, table
// background), then Confirm and Cancel.
class VosSetForm : public Form {
public:
    static constexpr std::size_t kRows = 4;
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 310;

    explicit VosSetForm(Scene& scene);

    Control& Background;
    // Toggles.
    ControlArray<kRows> Command2;
    // Row captions.
    ControlArray<kRows> Image1;
    // Confirm and Cancel.
    ControlArray<2> Command1;
};

} // namespace quillon
