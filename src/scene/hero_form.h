#pragma once

#include "scene/form.h"
#include "table/picture_catalog.h"

namespace quillon {

// The hero list: one row per settled hand with each player's score and running total.
class HeroForm : public Form {
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 300;

    explicit HeroForm(Scene& scene)
        : Form(scene, "Hero", kWidth, kHeight), Background(addBackground(kDialogPanel)) {
        setCaption("英雄榜");
        setOpacity(kLayered);
    }

    Control& Background;
};

} // namespace quillon
