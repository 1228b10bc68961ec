#pragma once

namespace quillon {

class Client;

// The window manager's close of the main window (title bar, Alt+F4). During a stay at a table
// it asks first, as the exit button does, so a slip of the keys never abandons a hand; away
// from a table it ends the program.
void MainFormCloseRequest(Client& client);

} // namespace quillon
