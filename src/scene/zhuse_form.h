#pragma once

#include "scene/form.h"
#include "table/picture_catalog.h"

namespace quillon {

// The banker's trump dialog: one picture button per suit, spades, hearts, clubs, diamonds.
class ZhuseForm : public Form {
public:
    static constexpr std::size_t kSuits = 4;
    // Button i shows kFirstSuitPicture + 2i, and the next number while the pointer is over it.
    static constexpr int kFirstSuitPicture = 520;

    explicit ZhuseForm(Scene& scene)
        : Form(scene, "frmzhuse", kMargin + static_cast<int>(kSuits) * (kButtonWidth + kMargin),
               kButtonHeight + 2 * kMargin),
          Background(addBackground(kDialogPanel)) {
        addArray(img_hs, ControlKind::Image, "img_hs");
        for (std::size_t i = 0; i < kSuits; ++i) {
            img_hs[i].setGeometry(kMargin + static_cast<int>(i) * (kButtonWidth + kMargin), kMargin,
                                  kButtonWidth, kButtonHeight);
            img_hs[i].setPicture(kFirstSuitPicture + 2 * static_cast<int>(i));
        }
    }

    Control& Background;
    ControlArray<kSuits> img_hs;

private:
    static constexpr int kButtonWidth = 68;
    static constexpr int kButtonHeight = 66;
    static constexpr int kMargin = 10;
};

} // namespace quillon
