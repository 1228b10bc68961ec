#pragma once

namespace quillon {

class InputRouter;

// The score board: its close picture hides it, a press on its background drags it.
void RegisterScoreBoardInput(InputRouter& input);

} // namespace quillon
