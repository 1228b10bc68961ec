/*
 * Builds the player detail window over a dialog-panel background. Each of the nine rows pairs a
 * fixed caption label with a value label, and both arrays are filled in row order.
 */
#pragma once

#include "scene/form.h"
#include "table/picture_catalog.h"

#include <array>

namespace quillon {

// The player detail window: nine value labels beside their fixed captions.
class InformationForm : public Form {
public:
    static constexpr std::size_t kRows = 9;

    static constexpr int kValueFont = 12;
    // Indexed by row, matching InfCaption and Inf; the array's size ties the number of captions to
    // kRows.
    static constexpr std::array<const char*, kRows> kCaptions = {
        "玩家昵称", "性    别", "所 在 地", "积    分", "信 用 度",
        "登录次数", "掉线次数", "胜场次数", "败场次数"};

    // Height is 12 × 2 + 24 × 9 = 240, which gives a margin of 12 above and below the rows.
    explicit InformationForm(Scene& scene)
        : Form(scene, "Information", kWidth, kRowsTop * 2 + kRowHeight * static_cast<int>(kRows)),
          Background(addBackground(kDialogPanel)) {
        addArray(InfCaption, ControlKind::Label, "InfCaption");
        addArray(Inf, ControlKind::Label, "Inf");
        setOpacity(kLayered);
        for (std::size_t row = 0; row < kRows; ++row) {
            const int top = kRowsTop + kRowHeight * static_cast<int>(row);
            // Captions run from the margin to 92, a width of 78. Values run from 92 to 236, a
            // width of 144, so the right margin is also 14.
            InfCaption[row].setGeometry(kMargin, top + kCaptionDrop, kValueLeft - kMargin,
                                        kRowHeight);
            InfCaption[row].setCaption(kCaptions[row]);
            InfCaption[row].setForeColor(kCaptionBrown);
            Inf[row].setGeometry(kValueLeft, top, kWidth - kValueLeft - kMargin, kRowHeight);
            Inf[row].setFontSize(kValueFont);
            Inf[row].setForeColor(kValueBlack);
        }
    }

    Control& Background;
    ControlArray<kRows> InfCaption;
    ControlArray<kRows> Inf;

private:
    static constexpr int kWidth = 250;
    static constexpr int kMargin = 14;
    static constexpr int kRowsTop = 12;
    static constexpr int kRowHeight = 24;
    static constexpr int kValueLeft = 92;
    // The captions are a size smaller than the values; this sets them on the same base line.
    static constexpr int kCaptionDrop = 3;
    static constexpr std::uint32_t kCaptionBrown = 0x7A4A18;
    static constexpr std::uint32_t kValueBlack = 0x202020;
};

} // namespace quillon
