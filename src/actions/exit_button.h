#pragma once

namespace quillon {

class Client;

// The exit button `AnNiu`(8) and the title bar's close button: asks whether to leave.
void ExitButtonClick(Client& client);

} // namespace quillon
