#pragma once

#include <optional>
#include <vector>

namespace quillon {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// Pictures of the window forms that the game's own numbering leaves out. They take numbers above
// every game picture, so the view loads them the same way.
enum FormPicture : int {
    kIllegalPlayNotice = 1000,
    kWrongBuryCountNotice = 1001,
    kBuryPromptNotice = 1002,
    kBankerBuryingNotice = 1003,
    kChooseScoreBackground = 1004,
    kTableBackground1 = 1005,
    kTableBackground2 = 1006,
    kFrameSkin = 1007,
};

// The natural size of a picture, or nothing when the number has no picture.
std::optional<PictureSize> CatalogPictureSize(int number);
bool PictureExists(int number);
// Every number that has a picture, ascending.
std::vector<int> CatalogPictureNumbers();

} // namespace quillon
