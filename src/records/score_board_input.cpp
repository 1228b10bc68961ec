/*
 * Binds the score board's input: a left click on its close picture hides the board, and a drag on
 * its background moves it by the pointer's offset.
 */
#include "records/score_board_input.h"

#include "app/client.h"

namespace quillon {
namespace {

void ClosePictureInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click && event.button == MouseButton::Left)
        client.scene.score.setVisible(false);
}

void DragBoard(Client& client, int dx, int dy) {
    client.scene.score.moveBy(dx, dy);
}

} // namespace

void RegisterScoreBoardInput(InputRouter& input) {
    input.onPointer("score", "Image1", ClosePictureInput);
    input.onDrag("score", "Background", DragBoard);
}

} // namespace quillon
