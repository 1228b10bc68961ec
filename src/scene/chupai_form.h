#pragma once

#include "scene/form.h"

namespace quillon {

// The illegal-play notice: a small borderless window with one picture, kept on top.
class ChuPaiForm : public Form {
public:
    explicit ChuPaiForm(Scene& scene)
        : Form(scene, "ChuPai"), Image1(add(ControlKind::Image, "Image1")) {
        setCaption("出牌非法");
        // The picture's words, for a view that draws no picture.
        Image1.setCaption("出牌不符合规则!");
    }

    Control& Image1;
};

} // namespace quillon
