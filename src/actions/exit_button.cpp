/*
 * Sets the prop component's bank state to closed when it is loaded, then toggles the exit dialog.
 */
#include "actions/exit_button.h"

#include "app/client.h"
#include "app/exit_dialog.h"
#include "props/prop_component.h"

namespace quillon {
namespace {
constexpr int kBankClosed = 2;
}

void ExitButtonClick(Client& client) {
    if (client.props.loaded())
        client.props.component->setbankstate(kBankClosed);
    ToggleExitDialog(client);
}

} // namespace quillon
