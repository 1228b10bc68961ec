#include "actions/action_buttons.h"

#include "app/client.h"
#include "table/picture_tables.h"

namespace quillon {

void SetActionButtonPicture(Client& client, int button, int entry) {
    client.scene.mainForm.AnNiu[static_cast<std::size_t>(button)].setPicture(
        ActionButtonPicture(client.table, entry));
}

} // namespace quillon
