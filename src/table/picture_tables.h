#pragma once

namespace quillon {

struct TableState;

// The picture number of an entry of the action button table at the table's scale.
int ActionButtonPicture(const TableState& table, int entry);

} // namespace quillon
