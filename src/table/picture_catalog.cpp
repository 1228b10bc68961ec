#include "table/picture_catalog.h"

#include <array>

namespace quillon {

namespace {

// A run of numbers whose size grows evenly from the first size to the last (equal for most runs).
struct PictureRun {
    int first;
    int last;
    PictureSize firstSize;
    PictureSize lastSize;
};

constexpr PictureRun Fixed(int first, int last, int width, int height) {
    return {first, last, {width, height}, {width, height}};
}

constexpr std::array kRuns{
    Fixed(3, 17, 92, 122),                       // card faces, 16 and 17 the jokers
    Fixed(18, 18, 78, 103),                      // card back
    Fixed(19, 31, 92, 122),                      //
    Fixed(35, 47, 92, 122),                      //
    Fixed(51, 63, 92, 122),                      //
    PictureRun{130, 149, {78, 103}, {215, 148}}, // fans of 1..20 backs
    Fixed(150, 151, 48, 30),                     // action buttons
    Fixed(152, 169, 55, 31),                     //
    Fixed(170, 173, 70, 29),                     // confirm and cancel
    Fixed(174, 177, 64, 26),                     // on, off, two backgrounds
    Fixed(178, 186, 66, 38),                     // play, hint, bury
    Fixed(187, 190, 62, 25),                     // view bottom, previous trick
    Fixed(232, 232, 131, 102),                   // pass bubbles
    Fixed(235, 235, 129, 100),                   //
    Fixed(238, 238, 129, 100),                   //
    Fixed(240, 259, 85, 90),                     // avatars
    PictureRun{260, 272, {78, 103}, {221, 150}}, // fans of 1..13 backs
    Fixed(280, 282, 70, 29),                     // ready marks
    Fixed(283, 300, 43, 24),                     // small action buttons
    Fixed(301, 354, 72, 95),                     // small card faces and jokers
    Fixed(516, 519, 57, 13),                     // phrase buttons
    Fixed(520, 527, 68, 66),                     // suit buttons
    Fixed(600, 601, 55, 31),                     // bank button
    Fixed(710, 739, 131, 102),                   // bid bubbles
    Fixed(801, 803, 48, 62),                     // point-card miniatures
    Fixed(811, 813, 48, 62),                     //
    Fixed(821, 823, 48, 62),                     //
    Fixed(831, 833, 48, 62),                     //
    Fixed(840, 843, 64, 26),                     // bid dialog buttons
    Fixed(850, 853, 73, 130),                    // trump indicators
    Fixed(kIllegalPlayNotice, kBankerBuryingNotice, 260, 64),
    Fixed(kChooseScoreBackground, kChooseScoreBackground, 300, 170),
    Fixed(kTableBackground1, kTableBackground2, 1024, 768),
    Fixed(kFrameSkin, kFrameSkin, 96, 48),
    Fixed(kTitleCloseNormal, kTitleMinimisePressed, 19, 19),
    Fixed(kDialogPanel, kDialogPanel, 320, 160),
    Fixed(kTurnClockFace, kTurnClockFace, 81, 38),
    Fixed(kBidCounterIcon, kPointsCounterIcon, 46, 30),
    Fixed(kSpeakBoxFirst, kSpeakBoxLast, 170, 100),
};

int Interpolate(int from, int to, int step, int steps) {
    if (steps == 0)
        return from;
    return from + ((to - from) * step * 2 + steps) / (steps * 2);
}

} // namespace

std::optional<PictureSize> CatalogPictureSize(int number) {
    for (const PictureRun& run : kRuns) {
        if (number < run.first || number > run.last)
            continue;
        const int step = number - run.first;
        const int steps = run.last - run.first;
        return PictureSize{Interpolate(run.firstSize.width, run.lastSize.width, step, steps),
                           Interpolate(run.firstSize.height, run.lastSize.height, step, steps)};
    }
    return std::nullopt;
}

bool PictureExists(int number) {
    return CatalogPictureSize(number).has_value();
}

std::vector<int> CatalogPictureNumbers() {
    std::vector<int> numbers;
    for (const PictureRun& run : kRuns)
        for (int number = run.first; number <= run.last; ++number)
            numbers.push_back(number);
    return numbers;
}

} // namespace quillon
