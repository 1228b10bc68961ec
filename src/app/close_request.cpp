/*
 * Routes the main window's close request: with no connection it unloads; otherwise it opens the
 * exit dialog once.
 */
#include "app/close_request.h"

#include "actions/exit_button.h"
#include "app/client.h"
#include "platform/socket.h"

namespace quillon {

void MainFormCloseRequest(Client& client) {
    if (!client.services.socket.isConnected()) {
        client.MainFormUnload();
        return;
    }
    // An exit dialog already showing is left as it is.
    if (!client.scene.frmExit.visible())
        ExitButtonClick(client);
}

} // namespace quillon
