#pragma once

#include <string>

namespace quillon {

class Client;

enum class TitleButton { Close, Minimise };

// Mouse over a title button: its mouse-over picture, once, until the pointer leaves for the
// drag strip or the window surface.
void TitleButtonMouseMove(Client& client, TitleButton button);
void TitleButtonDown(Client& client, TitleButton button);
void TitleButtonUp(Client& client, TitleButton button);
// Mouse over the drag strip or the window surface: both buttons back to normal.
void TitleAreaMouseMove(Client& client);
// Close does what the exit button does; minimise minimises the main window.
void TitleButtonClick(Client& client, TitleButton button);

// A press on the drag strip starts dragging the main window; each move of the pointer moves
// the window by the same amount.
void StartMainWindowDrag(Client& client);
void DragMainWindow(Client& client, int dx, int dy);

class InputRouter;
// The title buttons and the drag strip take their pointer input from the router.
void RegisterTitleBarInput(InputRouter& input);

} // namespace quillon
