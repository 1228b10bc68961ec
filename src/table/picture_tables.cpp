#include "table/picture_tables.h"

#include "app/client.h"

namespace quillon {
namespace {

constexpr int kActionButtons = 150;
// The smaller set has its own pictures from entry 2 on.
constexpr int kSmallActionButtons = 281;
constexpr int kFirstSmallEntry = 2;

} // namespace

int ActionButtonPicture(const TableState& table, int entry) {
    if (table.LayoutScaleX < 1.0F && entry >= kFirstSmallEntry)
        return kSmallActionButtons + entry;
    return kActionButtons + entry;
}

} // namespace quillon
