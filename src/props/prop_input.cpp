/*
 * Connects user input on the main form to the prop plug-in. A bank click reports the bank as
 * opened, keys F2 to F6 pass to the plug-in while the chat line lacks focus, and a left click on a
 * chest image goes to `ChestClicked` with that image's index. Each handler does nothing while no
 * component is loaded.
 */
#include "props/prop_input.h"

#include "app/client.h"
#include "app/input_router.h"
#include "props/chest_sequence.h"
#include "props/prop_component.h"

namespace quillon {
namespace {

constexpr std::int32_t kBankOpened = 0;
constexpr int kF2Key = 113;
constexpr int kF6Key = 117;

void BankClick(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click && client.props.loaded())
        client.props.component->setbankstate(kBankOpened);
}

// F1 is the boss key, which tells the plug-in itself; the chat line passes its own keys on.
void PropKeys(Client& client, int keyCode, int) {
    // Key codes 113 to 117 are F2 to F6.
    if (keyCode >= kF2Key && keyCode <= kF6Key && !client.chat.ChatHasFocus &&
        client.props.loaded())
        client.props.component->SetKeyDown(keyCode);
}

void ChestInput(Client& client, int index, const PointerEvent& event) {
    if (event.action == PointerAction::Click && event.button == MouseButton::Left)
        ChestClicked(client, index);
}

} // namespace

void RegisterPropInput(InputRouter& input) {
    input.onPointer("MainForm", "Bank", BankClick);
    input.onKey("MainForm", PropKeys);
    input.onPointer("MainForm", "ImgProp", ChestInput);
}

} // namespace quillon
