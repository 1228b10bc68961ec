#pragma once

#include "scene/form.h"

namespace quillon {

// The banker's trump dialog: one picture button per suit, spades, hearts, clubs, diamonds.
class ZhuseForm : public Form {
public:
    static constexpr std::size_t kSuits = 4;
    // Button i shows kFirstSuitPicture + 2i, and the next number while the pointer is over it.
    static constexpr int kFirstSuitPicture = 520;

    explicit ZhuseForm(Scene& scene) : Form(scene, "frmzhuse") {
        addArray(img_hs, ControlKind::Image, "img_hs");
        setGeometry(0, 0, kMargin + static_cast<int>(kSuits) * (kButtonWidth + kMargin),
                    kButtonHeight + 2 * kMargin);
        for (std::size_t i = 0; i < kSuits; ++i) {
            img_hs[i].setGeometry(kMargin + static_cast<int>(i) * (kButtonWidth + kMargin), kMargin,
                                  kButtonWidth, kButtonHeight);
            img_hs[i].setPicture(kFirstSuitPicture + 2 * static_cast<int>(i));
        }
    }

    ControlArray<kSuits> img_hs;

private:
    static constexpr int kButtonWidth = 68;
    static constexpr int kButtonHeight = 66;
    static constexpr int kMargin = 8;
};

} // namespace quillon
