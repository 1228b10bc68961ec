/*
 * Hands out the three finishing marks in order; play.finishMarks counts those given and selects
 * the next picture.
 */
#include "table/finish_marks.h"

#include "app/client.h"
#include "table/picture_loader.h"

namespace quillon {
namespace {

constexpr int kFinishMarks = 3;

} // namespace

void GiveFinishMark(Client& client, Position position) {
    PlayState& play = client.play;
    // After three marks the count is 3, so finishingMarks is only indexed 0..2 and later finishers
    // get nothing.
    if (play.finishMarks >= kFinishMarks)
        return;
    Control& mark = client.scene.mainForm.first[static_cast<std::size_t>(position)];
    LoadPictureResource(
        client.table.pictures.finishingMarks[static_cast<std::size_t>(play.finishMarks)],
        kGifResource, mark);
    mark.setVisible(true);
    mark.bringToFront();
    ++play.finishMarks;
}

} // namespace quillon
