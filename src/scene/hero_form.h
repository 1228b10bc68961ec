#pragma once

#include "scene/form.h"

namespace quillon {

// The hero list: one row per settled hand with each player's score for it, and each player's
// running total. Row r of every list is hand r + 1.
class HeroForm : public Form {
public:
    static constexpr std::size_t kPlayers = 4;

    explicit HeroForm(Scene& scene);

    Control& Background;
    // The hand numbers, right-aligned in twelve characters.
    Control& Num;
    ControlArray<kPlayers> Grade;
    ControlArray<kPlayers> sunScore;
    ControlArray<kPlayers> ID;
    ControlArray<kPlayers> Tou;
    // The close picture.
    Control& Image1;
};

} // namespace quillon
