/*
 * Tests the picture catalog: which numbers have a picture, the size of each, the sorted list of
 * numbers with 291 of them below 1000, and the named form pictures. The samples lie on both sides
 * of the edges between runs; for example, 17 and 18 differ in size, and 191 has no picture
 * although 190 has one.
 */
#include "table/picture_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon {
namespace {

TEST(PictureCatalog, SizesOfSampleNumbers) {
    // Each entry pairs a number with its expected size, mostly at both ends of a run sharing one
    // size, such as 152 and 169 at {55, 31}.
    const std::pair<int, PictureSize> cases[] = {
        {3, {92, 122}},    {16, {92, 122}},   {17, {92, 122}},   {18, {78, 103}},
        {63, {92, 122}},   {130, {78, 103}},  {149, {215, 148}}, {150, {48, 30}},
        {151, {48, 30}},   {152, {55, 31}},   {169, {55, 31}},   {170, {70, 29}},
        {174, {64, 26}},   {178, {66, 38}},   {186, {66, 38}},   {187, {62, 25}},
        {190, {62, 25}},   {232, {131, 102}}, {235, {129, 100}}, {238, {129, 100}},
        {240, {85, 90}},   {259, {85, 90}},   {260, {78, 103}},  {266, {150, 127}},
        {272, {221, 150}}, {280, {70, 29}},   {283, {43, 24}},   {300, {43, 24}},
        {301, {72, 95}},   {354, {72, 95}},   {516, {57, 13}},   {527, {68, 66}},
        {600, {55, 31}},   {601, {55, 31}},   {710, {131, 102}}, {739, {131, 102}},
        {801, {48, 62}},   {833, {48, 62}},   {840, {64, 26}},   {853, {73, 130}},
    };
    for (const auto& [number, size] : cases) {
        // SCOPED_TRACE adds the number to every failure. The ASSERT ends the test at the first
        // missing picture, since its size would mean nothing.
        SCOPED_TRACE(number);
        ASSERT_TRUE(PictureExists(number));
        EXPECT_EQ(CatalogPictureSize(number), size);
    }
}

TEST(PictureCatalog, NumbersWithoutPicture) {
    // Numbers at or just past the edges of runs, such as 191 after 190 and 355 after 354, together
    // with -1, 0 and 999.
    const int cases[] = {-1,  0,   2,   32,  33,  34,  48,  64,  129, 191, 212, 217, 221,
                         223, 229, 230, 231, 233, 234, 236, 237, 273, 279, 355, 360, 362,
                         515, 528, 599, 602, 709, 740, 800, 804, 834, 844, 854, 999};
    for (const int number : cases) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(PictureExists(number));
        EXPECT_EQ(CatalogPictureSize(number), std::nullopt);
    }
}

TEST(PictureCatalog, GamePicturesCountTwoHundredNinetyOne) {
    const std::vector<int> numbers = CatalogPictureNumbers();
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // Only numbers below 1000 are counted, so the form pictures do not enter the 291.
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n < 1000; }), 291);
}

TEST(PictureCatalog, FormPicturesFollowTheGameNumbers) {
    // Form pictures are checked through their constants rather than their numbers, for example
    // kTableBackground2 at {1024, 768}.
    const std::pair<int, PictureSize> cases[] = {{kIllegalPlayNotice, {260, 64}},
                                                 {kBankerBuryingNotice, {260, 64}},
                                                 {kChooseScoreBackground, {300, 170}},
                                                 {kTableBackground2, {1024, 768}},
                                                 {kFrameSkin, {96, 48}}};
    for (const auto& [number, size] : cases)
        EXPECT_EQ(CatalogPictureSize(number), size) << number;
}

} // namespace
} // namespace quillon
