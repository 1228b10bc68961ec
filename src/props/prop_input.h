#pragma once

namespace quillon {

class InputRouter;

// What the user does with the plug-in's parts of the table: a click on the bank, F2..F6 on
// the table, a click on a treasure chest.
void RegisterPropInput(InputRouter& input);

} // namespace quillon
