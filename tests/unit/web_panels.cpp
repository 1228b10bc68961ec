/*
 * Tests the two embedded web panels. The corner panel gets its address from an accepted login
 * reply and navigates `WebBrowser1` there; it shows only after a load finishes, and a failure sets
 * `cornerError` and keeps it hidden even after a later load. The seat-change panel navigates
 * `WebBrowser2` to `seatChangeAddress` when a waiting status with animation arrives. It sits under
 * the shuffle picture and hides again on a load failure or when a player description arrives.
 */
#include "support/seated_table.h"
#include "wire/entry_messages.h"
#include "wire/table_status_messages.h"

#include <ostream>

namespace quillon::test {
namespace {

constexpr const char* kPage = "http://127.0.0.1:8080/corner.html";

// The corner panel after a login: hidden until its page has loaded, for good after a failure.
class CornerPanel : public SeatedTable {
protected:
    // Delivers an accepted login reply with a 15-second turn and the given web address.
    void login(const std::string& address) {
        deliver(wire::LoginReply{
            .result = wire::LoginReply::kAccepted, .turnSeconds = 15, .webAddress = address}
                    .encode());
    }
    Control& panel() { return form().WebBrowser1; }
};

// What happens to a navigation: the page loads ('+'), fails ('-'), or a login names the page
// again ('L').
struct CornerCase {
    const char* what;
    const char* address;
    const char* events;
    std::size_t navigations;
    bool shown;
    bool error;
};

void PrintTo(const CornerCase& c, std::ostream* out) {
    *out << c.what;
}

class EachCornerPage : public CornerPanel, public testing::WithParamInterface<CornerCase> {};

TEST_P(EachCornerPage, ShowsOnlyAPageThatLoaded) {
    const CornerCase& c = GetParam();
    login(c.address);
    EXPECT_FALSE(panel().visible()) << "hidden while the page loads";
    // Events replay in order, so "-L+" means fail, log in again, then load.
    for (const char* event = c.events; *event != '\0'; ++event) {
        if (*event == '+')
            t.webBrowser1.finishLoading();
        else if (*event == '-')
            t.webBrowser1.failLoading();
        else
            login(c.address);
    }
    EXPECT_EQ(t.webBrowser1.navigations.size(), c.navigations);
    // Every navigation must go to the address the login named.
    for (const std::string& navigation : t.webBrowser1.navigations)
        EXPECT_EQ(navigation, c.address);
    EXPECT_EQ(panel().visible(), c.shown);
    EXPECT_EQ(t.client->web.cornerError, c.error);
    // Corner logins never drive the seat-change browser.
    EXPECT_TRUE(t.webBrowser2.navigations.empty());
}

// A failure sticks: "-L+" navigates twice and loads, yet stays hidden with the error set. An empty
// address neither navigates nor sets the error, while non-http schemes and "http:" without a host
// never navigate but do set the error.
INSTANTIATE_TEST_SUITE_P(
    Pages, EachCornerPage,
    testing::Values(CornerCase{"no address", "", "L", 0, false, false},
                    CornerCase{"a page that loads", kPage, "+", 1, true, false},
                    CornerCase{"a page that fails", kPage, "-", 1, false, true},
                    CornerCase{"a failing page, then a working one", kPage, "-L+", 2, false, true},
                    CornerCase{"a working page that fails later", kPage, "+L-", 2, false, true},
                    CornerCase{"a page loaded twice", kPage, "+L+", 2, true, false},
                    CornerCase{"a local file", "file:///etc/passwd", "", 0, false, true},
                    CornerCase{"a script", "javascript:alert(1)", "", 0, false, true},
                    CornerCase{"another scheme", "ftp://127.0.0.1/page.html", "", 0, false, true},
                    CornerCase{"a scheme without a host", "http:corner.html", "", 0, false, true}));

TEST_F(CornerPanel, ComesUpInsideTheDecorationInFront) {
    // An upper-case scheme is still accepted, so one navigation is expected.
    login("HTTPS://example.test/corner");
    ASSERT_EQ(t.webBrowser1.navigations.size(), 1U);
    // Taken before loading, so the check shows that finishing the load raises the panel above the
    // decoration.
    const std::int64_t below = form().Bird.zOrder();
    t.webBrowser1.finishLoading();
    EXPECT_TRUE(panel().visible());
    // The panel sits 2 pixels inside the top-left of the decoration with a fixed 82 by 80 size.
    EXPECT_EQ(panel().left(), form().Bird.left() + 2);
    EXPECT_EQ(panel().top(), form().Bird.top() + 2);
    EXPECT_EQ(panel().width(), 82);
    EXPECT_EQ(panel().height(), 80);
    EXPECT_GT(panel().zOrder(), below);
}

// The panel under the shuffle picture while the table waits, when a page is set for it.
class SeatChangePanel : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        // Unlike the status tests, the panel is not made visible here, so any visibility comes
        // from the message.
        seatEveryone();
    }
    void waitWithAnimation() {
        deliver(wire::TableStatus{.seats = 0,
                                  .mayChangeRoom = 0,
                                  .showAnimation = true,
                                  .status = wire::TableStatus::kWaitingForHand}
                    .encode());
    }
    Control& panel() { return form().WebBrowser2; }
};

// Without an address the shuffle picture still shows, but the panel neither navigates nor shows.
TEST_F(SeatChangePanel, WithoutAPageStaysHidden) {
    waitWithAnimation();
    EXPECT_TRUE(form().ImgShuffle.visible());
    EXPECT_FALSE(panel().visible());
    EXPECT_TRUE(t.webBrowser2.navigations.empty());
}

TEST_F(SeatChangePanel, ShowsUnderTheShufflePictureAndHidesOnError) {
    t.client->web.seatChangeAddress = kPage;
    waitWithAnimation();
    ASSERT_EQ(t.webBrowser2.navigations, std::vector<std::string>{kPage});
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(panel().left(), form().ImgShuffle.left());
    // The panel starts right below the picture and is twice as tall: a picture 100 tall at top 50
    // gives a panel at top 150 that is 200 tall.
    EXPECT_EQ(panel().top(), form().ImgShuffle.top() + form().ImgShuffle.height());
    EXPECT_EQ(panel().width(), form().ImgShuffle.width());
    EXPECT_EQ(panel().height(), 2 * form().ImgShuffle.height());
    t.webBrowser2.failLoading();
    EXPECT_FALSE(panel().visible());
    // A failed load hides this panel without touching the corner panel's error flag.
    EXPECT_FALSE(t.client->web.cornerError) << "only the corner page remembers its failure";
}

TEST_F(SeatChangePanel, TheNextPlayerDescriptionTakesItAway) {
    t.client->web.seatChangeAddress = kPage;
    waitWithAnimation();
    ASSERT_TRUE(panel().visible());
    // A player description hides both the panel and the shuffle picture.
    deliver(UserInfo(1, "Ann", "m1", 1000));
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(form().ImgShuffle.visible());
}

} // namespace
} // namespace quillon::test
