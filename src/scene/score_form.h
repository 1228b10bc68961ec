#pragma once

#include "scene/form.h"

namespace quillon {

// The score board: the settlement lines of one hand in eight columns, with the players.
// Column p holds player p's lines, column p + 4 under it the last of them.
class ScoreForm : public Form {
public:
    static constexpr std::size_t kColumns = 8;
    static constexpr std::size_t kPlayers = 4;

    explicit ScoreForm(Scene& scene);

    Control& Background;
    ControlArray<kColumns> State;
    ControlArray<kPlayers> ID;
    ControlArray<kPlayers> Tou;
    // The close picture.
    Control& Image1;
};

} // namespace quillon
