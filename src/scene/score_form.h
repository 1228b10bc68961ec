#pragma once

#include "scene/form.h"

namespace quillon {

// The score board: the settlement lines of one hand in eight columns, with the players.
class ScoreForm : public Form {
public:
    static constexpr std::size_t kColumns = 8;
    static constexpr std::size_t kPlayers = 4;

    explicit ScoreForm(Scene& scene)
        : Form(scene, "score"), Image1(add(ControlKind::Image, "Image1")) {
        addArray(State, ControlKind::ListBox, "State");
        addArray(ID, ControlKind::Label, "ID");
        addArray(Tou, ControlKind::Image, "Tou");
    }

    ControlArray<kColumns> State;
    ControlArray<kPlayers> ID;
    ControlArray<kPlayers> Tou;
    Control& Image1;
};

} // namespace quillon
