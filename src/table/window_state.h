#pragma once

#include "scene/form.h"

namespace quillon {

class Client;

// The table window was minimised or restored, by the player through the window manager or by
// the client itself. A restore brings the player back from the away state and shows again the
// dialog that waits for them.
void MainFormResize(Client& client, WindowState state);

} // namespace quillon
