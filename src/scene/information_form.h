#pragma once

#include "scene/form.h"

#include <array>

namespace quillon {

// The player detail window: nine value labels beside their fixed captions.
class InformationForm : public Form {
public:
    static constexpr std::size_t kRows = 9;

    static constexpr int kValueFont = 12;
    static constexpr std::array<const char*, kRows> kCaptions = {
        "玩家昵称", "性    别", "所 在 地", "积    分", "信 用 度",
        "登录次数", "掉线次数", "胜场次数", "败场次数"};

    explicit InformationForm(Scene& scene) : Form(scene, "Information") {
        addArray(InfCaption, ControlKind::Label, "InfCaption");
        addArray(Inf, ControlKind::Label, "Inf");
        for (std::size_t row = 0; row < kRows; ++row) {
            InfCaption[row].setCaption(kCaptions[row]);
            Inf[row].setFontSize(kValueFont);
        }
    }

    ControlArray<kRows> InfCaption;
    ControlArray<kRows> Inf;
};

} // namespace quillon
