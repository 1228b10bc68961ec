// Every window of a hand, drawn the way a person sees it.
#include "gui/gallery.h"

#include "wire/table_status_messages.h"

namespace quillon::test {
namespace {

constexpr int kEsc = 27;

TEST_P(Gallery, EveryWindowOfAHand) {
    // Only the local seat and one other are present here, so the first picture shows a table still
    // waiting for players.
    deliver(UserInfo(0, "user1", "m3", 1000));
    deliver(UserInfo(1, "Ann", "w2", 1500));
    look("01-waiting");

    // With the last two seats filled the deal follows.
    deliver(UserInfo(2, "Bob", "m5", 800));
    deliver(UserInfo(3, "Cid", "w7", 1200));
    deal();
    look("02-dealt");

    askToBid(kLocalPosition);
    look("03-bid-dialog");
    // The local position bids 55 through the dialog, and the bubbles are pictured after three
    // answers, before the fourth seat answers.
    click("frmSpeakScore", "img_Fix");
    answer(kLocalPosition, 55);
    answer(1, 60);
    answer(2, 0);
    look("03-bid-bubbles");
    answer(3, 0);
    nameBanker(kLocalPosition);
    look("04-trump-dialog");

    click("frmzhuse", "img_hs(1)");
    look("05-burial");
    // Images 12 to 17 are the six cards pressed for burial; the bury button must then send exactly
    // one bury action.
    for (int image = 12; image < 18; ++image)
        press("MainForm", cardImage(image));
    click("MainForm", "Img_KouPai");
    ASSERT_EQ(sent(message::BuryAction).size(), 1U);

    // The notice opens no trick and hands the turn to the local seat, so pressing two cards and
    // playing them gives the illegal-play picture.
    playNotice(kOwnSeat, 0, kOwnSeat, wire::PlayNotice::kNoTrickOpen);
    const int first = visibleHandImage(0);
    const int second = visibleHandImage(first + 1);
    press("MainForm", cardImage(first));
    press("MainForm", cardImage(second));
    click("MainForm", "Operation(0)");
    look("06-illegal-play");

    // Pressing the second card again before playing must yield exactly one play action.
    press("MainForm", cardImage(second));
    click("MainForm", "Operation(0)");
    ASSERT_EQ(sent(message::PlayAction).size(), 1U);
    const std::vector<CardCode> others = {MakeCardCode(kHearts, 9, 0, 40),
                                          MakeCardCode(kClubs, kKing, 0, 41),
                                          MakeCardCode(kHearts, kAce, 0, 42)};
    // The other three seats follow, the third notice completes the trick, and after three seconds
    // seat 3 leads a seven of spades back to the local seat, so a current and a previous trick
    // both exist.
    playNotice(SeatOf(1), others[0], SeatOf(2), wire::PlayNotice::kTrickGoesOn);
    playNotice(SeatOf(2), others[1], SeatOf(3), wire::PlayNotice::kTrickGoesOn);
    playNotice(SeatOf(3), others[2], SeatOf(3), wire::PlayNotice::kTrickComplete);
    seconds(3);
    playNotice(SeatOf(3), MakeCardCode(kSpades, 7, 0, 43), kOwnSeat,
               wire::PlayNotice::kTrickGoesOn);
    click("MainForm", "Operation(4)");
    look("07-trick-and-previous-trick");

    pointAt("MainForm", "Nid(1)");
    look("08-player-details");
    pointAt("MainForm", "Pic1");

    // The local position settles with true and 30, every other position with false and 10.
    settle(kLocalPosition, true, 30);
    for (Position p = 1; p < kPositionCount; ++p)
        settle(p, false, 10);
    look("09-settlement");
    click("score", "Image1");

    // Hands 2 to 25 vary their outcomes by hand % 3 and hand % 7, so the records board holds 25
    // hands of mixed results.
    for (int hand = 2; hand <= 25; ++hand) {
        settle(kLocalPosition, hand % 3 != 0, static_cast<std::uint64_t>(hand));
        for (Position p = 1; p < kPositionCount; ++p)
            settle(p, hand % 3 == 0, static_cast<std::uint64_t>(hand % 7));
    }
    // Each settlement opened the board; 战绩 brings it back with the latest hand.
    click("score", "Image1");
    click("MainForm", "AnNiu(6)");
    click("MainForm", "AnNiu(5)");
    look("10-records-after-25-hands");
    click("score", "Image1");
    click("Hero", "Image1");

    // The first Esc brings up the exit dialog for its picture and the second dismisses it.
    key(kEsc);
    look("11-exit-dialog");
    key(kEsc);

    // A server notice arrives last and is pictured on its own.
    deliver(wire::ServerNotice{.text = "服务器即将维护，请稍后再来。"}.encode());
    look("12-server-notice");
}

INSTANTIATE_TEST_SUITE_P(BothScales, Gallery, testing::ValuesIn(kScreens), GalleryScreenName);

} // namespace
} // namespace quillon::test
