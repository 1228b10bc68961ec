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
    // The title bar's close and minimise buttons: normal, mouse-over and pressed each.
    kTitleCloseNormal = 1008,
    kTitleCloseHover = 1009,
    kTitleClosePressed = 1010,
    kTitleMinimiseNormal = 1011,
    kTitleMinimiseHover = 1012,
    kTitleMinimisePressed = 1013,
    // The background of the dialogs and tool windows, stretched to each window.
    kDialogPanel = 1014,
    // The turn clock's face, with room on its right for the countdown digits.
    kTurnClockFace = 1015,
    // The icons before the bid and taken-points numbers.
    kBidCounterIcon = 1016,
    kPointsCounterIcon = 1017,
    // The speech bubbles of positions 0..3, empty so any phrase can go on them.
    kSpeakBoxFirst = 1040,
    kSpeakBoxLast = 1043,
};

// The frame skin is cut into a 3 x 3 grid; these are the sizes of its fixed border cells. A
// frame piece's tag names the cell it shows, row by row.
inline constexpr int kFrameSkinSide = 8;
inline constexpr int kFrameSkinTitle = 20;
inline constexpr int kFrameSkinBottom = 8;

// The natural size of a picture, or nothing when the number has no picture.
std::optional<PictureSize> CatalogPictureSize(int number);
bool PictureExists(int number);
// Every number that has a picture, ascending.
std::vector<int> CatalogPictureNumbers();

} // namespace quillon
