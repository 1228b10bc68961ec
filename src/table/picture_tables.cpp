/*
 * Builds the picture-number tables once the layout scale is stored. Card entries choose big or
 * small faces by scale; action buttons switch to the small set from entry 2. Most other tables are
 * consecutive numbers from a base, and the bid buttons and bubbles copy fixed lists.
 */
#include "table/picture_tables.h"

#include "app/client.h"

namespace quillon {
namespace {

constexpr int kActionButtons = 150;
// The smaller set has its own pictures from entry 2 on.
constexpr int kSmallActionButtons = 281;
constexpr int kFirstSmallEntry = 2;

constexpr int kSuits = 4;
constexpr int kRanksPerSuit = 16;
constexpr int kKingRank = 13;
// The small faces run ace, two, three .. king within each suit, thirteen per suit.
constexpr int kSmallFacesBeforeAce = 300;
constexpr int kSmallFacesFromAce = 287;
constexpr int kSmallFacesPerSuit = 13;
constexpr int kSmallJokerIndex = 16;
constexpr int kBigJokerIndex = 17;
constexpr int kCardBackIndex = 18;
constexpr int kSmallJokerPicture = 353;
constexpr int kBigJokerPicture = 354;

constexpr int kHandFans = 260;
constexpr int kDialogButtons = 170;
constexpr int kPlayButtons = 178;
constexpr std::array<int, 8> kBidButtonPictures = {212, 213, 214, 215, 216, 217, 184, 185};
constexpr std::array<int, 15> kBubbles = {230, 231, 221, 232, 233, 234, 225, 235,
                                          236, 237, 229, 238, 223, 223, 227};
constexpr int kAvatars = 240;
constexpr int kReadyMarks = 280;
constexpr int kFinishingMarks = 360;

// Entry i gets `first` + i: avatars run 240..259 and ready marks 280..283.
template <std::size_t N> void FillFrom(std::array<int, N>& table, int first) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = first + static_cast<int>(i);
}

void BuildCardPictures(PictureTables& tables, bool small) {
    // Indices that are no card keep 0, which is no picture.
    tables.cards.fill(0);
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = kLowestRank; rank <= kTwo; ++rank) {
            // Big faces use the card index itself, 16 per suit. Small faces pack 13 per suit from
            // 300: rank 13 in suit 1 gives 300 + 13 + 13 = 326. Ranks above 13 use base 287, so
            // rank 14 in suit 0 gives 301.
            const int index = kRanksPerSuit * suit + rank;
            int picture = index;
            if (small)
                picture = (rank <= kKingRank ? kSmallFacesBeforeAce : kSmallFacesFromAce) +
                          kSmallFacesPerSuit * suit + rank;
            tables.cards[static_cast<std::size_t>(index)] = picture;
        }
    }
    // Set after the suit loop, so the jokers and card back override any suit entry at these
    // indices.
    tables.cards[kSmallJokerIndex] = small ? kSmallJokerPicture : kSmallJokerIndex;
    tables.cards[kBigJokerIndex] = small ? kBigJokerPicture : kBigJokerIndex;
    tables.cards[kCardBackIndex] = kCardBackIndex;
}

} // namespace

int ActionButtonPicture(const TableState& table, int entry) {
    // Small scale, entry 2 gives 281 + 2 = 283; entries 0 and 1, or any entry at scale 1, use 150
    // + entry, so entry 1 gives 151.
    if (table.LayoutScaleX < 1.0F && entry >= kFirstSmallEntry)
        return kSmallActionButtons + entry;
    return kActionButtons + entry;
}

void BuildPictureTables(TableState& table) {
    PictureTables& tables = table.pictures;
    // The small-face choice reads the stored scale, so `SizeWindowAndScale` must have run first.
    BuildCardPictures(tables, table.LayoutScaleX < 1.0F);
    for (std::size_t i = 0; i < tables.actionButtons.size(); ++i)
        tables.actionButtons[i] = ActionButtonPicture(table, static_cast<int>(i));
    for (auto& fans : tables.handFans)
        FillFrom(fans, kHandFans);
    FillFrom(tables.dialogButtons, kDialogButtons);
    FillFrom(tables.playButtons, kPlayButtons);
    tables.bidButtons = kBidButtonPictures;
    tables.bubbles = kBubbles;
    FillFrom(tables.avatars, kAvatars);
    FillFrom(tables.readyMarks, kReadyMarks);
    FillFrom(tables.finishingMarks, kFinishingMarks);
}

} // namespace quillon
