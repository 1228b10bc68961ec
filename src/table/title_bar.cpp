/*
 * Drives the close and minimise title buttons and the drag strip from pointer events. Each
 * button's picture array shows its current picture in slot 0 and keeps the normal, mouse-over and
 * pressed pictures in slots 1 to 3. Show copies one of those stored pictures into slot 0. The flag
 * client.table.TitleButtonsNormal is shared by both buttons: a move over a button swaps its
 * picture only while the flag is set, and a move over the drag strip sets it again.
 * RegisterTitleBarInput routes each control's events to these handlers by form and control name.
 */
#include "table/title_bar.h"

#include "app/input_router.h"

#include "actions/exit_button.h"
#include "app/client.h"
#include "table/window_state.h"

namespace quillon {
namespace {

// Slots in a button's picture array; slot 0 is the one on screen, so the stored states start at 1.
constexpr std::size_t kNormal = 1;
constexpr std::size_t kMouseOver = 2;
constexpr std::size_t kPressed = 3;

ControlArray<MainForm::kTitleButtonStates>& Pictures(Client& client, TitleButton button) {
    MainForm& form = client.scene.mainForm;
    return button == TitleButton::Close ? form.ImgClose : form.ImgMin;
}

void Show(Client& client, TitleButton button, std::size_t state) {
    auto& pictures = Pictures(client, button);
    pictures[0].setPicture(pictures[state].picture());
}

} // namespace

void TitleButtonMouseMove(Client& client, TitleButton button) {
    // The flag covers both buttons, so once either shows its mouse-over picture, further moves
    // change nothing until TitleAreaMouseMove sets the flag again.
    if (!client.table.TitleButtonsNormal)
        return;
    Show(client, button, kMouseOver);
    client.table.TitleButtonsNormal = false;
}

void TitleButtonDown(Client& client, TitleButton button) {
    Show(client, button, kPressed);
}

void TitleButtonUp(Client& client, TitleButton button) {
    // The pointer is still over the button on release, so it goes back to mouse-over; the button's
    // action runs only on the separate Click action.
    Show(client, button, kMouseOver);
}

void TitleAreaMouseMove(Client& client) {
    // Returns early when both buttons already show their normal pictures, so repeated moves over
    // the strip don't reload them.
    if (client.table.TitleButtonsNormal)
        return;
    client.table.TitleButtonsNormal = true;
    Show(client, TitleButton::Close, kNormal);
    Show(client, TitleButton::Minimise, kNormal);
}

void TitleButtonClick(Client& client, TitleButton button) {
    if (button == TitleButton::Close)
        ExitButtonClick(client);
    else
        MainFormResize(client, WindowState::Minimised);
}

void StartMainWindowDrag(Client& client) {
    // A drag begins by hiding Talk and huifu; DragMainWindow moves only mainForm.
    client.scene.Talk.setVisible(false);
    client.scene.huifu.setVisible(false);
}

void DragMainWindow(Client& client, int dx, int dy) {
    client.scene.mainForm.moveBy(dx, dy);
}

namespace {

// One handler per button, fixed at compile time; the int argument is ignored. Only a left click
// runs the button's action, and a double click does nothing.
template <TitleButton kButton>
void TitleButtonInput(Client& client, int, const PointerEvent& event) {
    switch (event.action) {
    case PointerAction::Move:
        TitleButtonMouseMove(client, kButton);
        break;
    case PointerAction::Down:
        TitleButtonDown(client, kButton);
        break;
    case PointerAction::Up:
        TitleButtonUp(client, kButton);
        break;
    case PointerAction::Click:
        if (event.button == MouseButton::Left)
            TitleButtonClick(client, kButton);
        break;
    case PointerAction::DoubleClick:
        break;
    }
}

void DragStripInput(Client& client, int, const PointerEvent& event) {
    // Only a move with no button held resets the title buttons. A left press starts the drag, and
    // the movement itself arrives through the onDrag handler registered below.
    if (event.action == PointerAction::Move && event.button == MouseButton::None)
        TitleAreaMouseMove(client);
    else if (event.action == PointerAction::Down && event.button == MouseButton::Left)
        StartMainWindowDrag(client);
}

} // namespace

void RegisterTitleBarInput(InputRouter& input) {
    input.onPointer("MainForm", "ImgClose", TitleButtonInput<TitleButton::Close>);
    input.onPointer("MainForm", "ImgMin", TitleButtonInput<TitleButton::Minimise>);
    input.onPointer("MainForm", "LbMove", DragStripInput);
    input.onDrag("MainForm", "LbMove", DragMainWindow);
}

} // namespace quillon
