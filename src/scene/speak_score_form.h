/*
 * Builds the bidding dialog: ten option buttons laid out five to a row, each captioned with its
 * bid, then the confirm and give-up pictures below. Every option starts disabled.
 */
#pragma once

#include "scene/form.h"
#include "table/picture_catalog.h"

#include <string>

namespace quillon {

// The bidding dialog: ten bid values from 55 up in steps of 5, confirm and give up.
class SpeakScoreForm : public Form {
public:
    // Option i bids 55 + 5i, so the ten options run from 55 to 100.
    static constexpr std::size_t kOptions = 10;
    static constexpr int kLowestBid = 55;
    static constexpr int kBidStep = 5;
    // Only the non-hover numbers are set at construction.
    static constexpr int kFixPicture = 840;
    static constexpr int kFixHoverPicture = 841;
    static constexpr int kGiveUpPicture = 842;
    static constexpr int kGiveUpHoverPicture = 843;

    explicit SpeakScoreForm(Scene& scene)
        : Form(scene, "frmSpeakScore", kWidth, kHeight),
          Background(addBackground(kChooseScoreBackground)),
          img_Fix(add(ControlKind::Image, "img_Fix")),
          img_GiveUp(add(ControlKind::Image, "img_GiveUp")) {
        addArray(optScore, ControlKind::OptionButton, "optScore");
        // The background picture carries the words "请选择分数".
        for (std::size_t i = 0; i < kOptions; ++i) {
            // Five per row: option 7 is column 2, row 1, placed at 14 + 2·56 = 126 across and 54 +
            // 26 = 80 down.
            const int column = static_cast<int>(i % kPerRow);
            const int row = static_cast<int>(i / kPerRow);
            optScore[i].setGeometry(kMargin + column * kOptionWidth,
                                    kOptionsTop + row * kOptionHeight, kOptionWidth, kOptionHeight);
            optScore[i].setCaption(std::to_string(kLowestBid + kBidStep * static_cast<int>(i)));
            optScore[i].setEnabled(false);
        }
        img_Fix.setGeometry(kFixLeft, kButtonsTop, kButtonWidth, kButtonHeight);
        img_Fix.setPicture(kFixPicture);
        img_GiveUp.setGeometry(kGiveUpLeft, kButtonsTop, kButtonWidth, kButtonHeight);
        img_GiveUp.setPicture(kGiveUpPicture);
    }

    Control& Background;
    ControlArray<kOptions> optScore;
    Control& img_Fix;
    Control& img_GiveUp;

private:
    // Private constants declared after the constructor are still visible in its initialisers and
    // body, which see the whole class. The two rows of options span 14 + 5·56 = 294 of the
    // 300-pixel width.
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 170;
    static constexpr std::size_t kPerRow = 5;
    static constexpr int kMargin = 14;
    static constexpr int kOptionsTop = 54;
    static constexpr int kOptionWidth = 56;
    static constexpr int kOptionHeight = 26;
    static constexpr int kButtonsTop = 122;
    static constexpr int kButtonWidth = 64;
    static constexpr int kButtonHeight = 26;
    static constexpr int kFixLeft = 70;
    static constexpr int kGiveUpLeft = 166;
};

} // namespace quillon
