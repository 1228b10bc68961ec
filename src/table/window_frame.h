#pragma once

namespace quillon {

class Client;

// Paints the frame from the skin around the main window and places the title bar: icon,
// caption, minimise and close buttons and the drag strip. Used when the window is larger
// than the screen-filling size in either direction.
void PaintFrame(Client& client);

} // namespace quillon
