/*
 * Clears one of the main form's system message lists, or appends a line to it, picked by index.
 */
#include "protocol/sysmsg.h"

#include "app/client.h"

namespace quillon {

void ClearSysmsg(Client& client, int list) {
    client.scene.mainForm.Sysmsg[static_cast<std::size_t>(list)].clearItems();
}

void AddSysmsg(Client& client, int list, std::string line) {
    client.scene.mainForm.Sysmsg[static_cast<std::size_t>(list)].addItem(std::move(line));
}

} // namespace quillon
