#include "actions/exit_button.h"

#include "app/client.h"

namespace quillon {

void ExitButtonClick(Client& client) {
    Form& dialog = client.scene.frmExit;
    dialog.centreOver(client.scene.mainForm);
    dialog.setVisible(true);
}

} // namespace quillon
