// The corner page and the random seat change, drawn the way a person sees them.
#include "gui/gallery.h"

#include "wire/entry_messages.h"
#include "wire/table_status_messages.h"

#include "net/page_server.h"
#include "qt/qt_web_panel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace quillon::test {
namespace {

// Written into the temporary page folder in SetUp and served from there by the page server.
constexpr const char* kCornerPage =
    "<html><body bgcolor=\"#1d5fa8\"><p align=\"center\" style=\"color:#ffffff\">"
    "<b>新手礼包</b><br>每日送金币</p></body></html>";
constexpr const char* kSeatChangePage =
    "<html><body bgcolor=\"#fff4d0\"><p style=\"color:#603000\">换座后与新的对手一起游戏，"
    "祝您好运！</p></body></html>";
// Upper bound on how long load pumps Qt events before it gives up on a real page.
constexpr int kLoadTimeoutMs = 10000;
// Each advance of the loop by this much time gives the next frame of the changing-seats pictures
// taken below.
constexpr int kShuffleIntervalMs = 300;

// The client's web panels are the test's doubles; the view shows real pages, fetched from the
// server's page folder, whose loads tell the doubles to finish.
class WebAndShuffleGallery : public Gallery {
protected:
    // The pages are written before the server is given the folder, and the panels' events are
    // wired before the view gets the panels, so no load can finish unrecorded. Port 0 lets the
    // system pick a free port, and address asks the server for the resulting URL.
    void SetUp() override {
        Gallery::SetUp();
        ASSERT_TRUE(pageFolder.isValid());
        write("corner.html", kCornerPage);
        write("seats.html", kSeatChangePage);
        pages = std::make_unique<server::PageServer>(QDir(pageFolder.path()));
        ASSERT_TRUE(pages->listen(QHostAddress::LocalHost, 0));
        // A finished corner page tells the client's WebBrowser1 double that it finished. The
        // seat-change page only counts its loads, and load polls that count.
        corner.setEvents({.documentComplete = [this] { t.webBrowser1.finishLoading(); },
                          .navigateError = [this] { t.webBrowser1.failLoading(); }});
        seatChange.setEvents({.documentComplete = [this] { ++seatChangeLoads; },
                              .navigateError = [this] { t.webBrowser2.failLoading(); }});
        view->setWebPanel(form().WebBrowser1.name(), corner);
        view->setWebPanel(form().WebBrowser2.name(), seatChange);
    }
    // Only the view is released here, before the fixture's panels and page server are destroyed.
    void TearDown() override { view.reset(); }

    void write(const QString& name, const char* html) {
        QFile file(pageFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }
    std::string address(const QString& page) const { return pages->addressOf(page).toStdString(); }
    // The real panel loads what the client asked of its double.
    void load(QtWebPanel& panel, const FakeWebPanel& asked, const std::function<bool()>& done) {
        // load replays the last address the client asked its double for on the real panel. It then
        // pumps events in 20 ms slices until done() holds or kLoadTimeoutMs passes, and the final
        // assert fails the test if time ran out.
        ASSERT_FALSE(asked.navigations.empty());
        panel.navigate(asked.navigations.back());
        QDeadlineTimer deadline(kLoadTimeoutMs);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(done());
    }
    void newSeats(SeatFlag own) {
        // Indexed by position; position 0 is the local player.
        const std::array<const char*, kPositionCount> names = {"user1", "Cid", "Ann", "Bob"};
        for (Position p = 0; p < kPositionCount; ++p) {
            wire::UserInfo info = wire::UserInfo::decode(
                UserInfo(p, names[static_cast<std::size_t>(p)], "m2", 1000, true));
            info.receiverSeat = own;
            // The seat flags rotate by the bit number of own. With own = 4, Log2Floor gives 2, so
            // over four positions position 0 gets 1 << 2 = 4, position 1 gets 8, position 2 gets 1
            // and position 3 gets 2.
            info.seatWord = static_cast<SeatFlag>(1U << ((p + Log2Floor(own)) % kPositionCount));
            deliver(info.encode());
        }
    }

    QTemporaryDir pageFolder;
    std::unique_ptr<server::PageServer> pages;
    QtWebPanel corner;
    QtWebPanel seatChange;
    int seatChangeLoads = 0;
};

TEST_P(WebAndShuffleGallery, CornerPageAndSeatChange) {
    // The login reply carries the corner page's address, and the client passes it to WebBrowser1's
    // double; load waits until the form shows WebBrowser1.
    deliver(wire::LoginReply{.result = wire::LoginReply::kAccepted,
                             .turnSeconds = 15,
                             .webAddress = address("corner.html")}
                .encode());
    seatEveryone();
    load(corner, t.webBrowser1, [&] { return form().WebBrowser1.visible(); });
    look("01-corner-page");

    // After a hand the table says it seats its players at random; the ready changes seats.
    client().web.seatChangeAddress = address("seats.html");
    deliver(wire::TableStatus{.seats = 0,
                              .mayChangeRoom = wire::TableStatus::kRandomSeating,
                              .showAnimation = false,
                              .status = wire::TableStatus::kWaitingForHand}
                .encode());
    // The button is enabled directly so the click reaches the ready handler.
    form().AnNiu[2].setEnabled(true);
    click("MainForm", "AnNiu(2)");
    ASSERT_TRUE(form().ImgShuffle.visible());
    // Here the wait ends on the counter fed by documentComplete, not on a visible control.
    load(seatChange, t.webBrowser2, [&] { return seatChangeLoads > 0; });
    look("02-changing-seats");
    for (const char* state : {"03-changing-seats", "04-changing-seats", "05-changing-seats"}) {
        t.loop.advance(kShuffleIntervalMs);
        look(state);
    }

    // The new seat messages end the seat change: both the shuffle picture and the seat-change page
    // must be hidden.
    newSeats(4);
    EXPECT_FALSE(form().ImgShuffle.visible());
    EXPECT_FALSE(form().WebBrowser2.visible());
    look("06-new-seats");
}

INSTANTIATE_TEST_SUITE_P(BothScales, WebAndShuffleGallery, testing::ValuesIn(kScreens),
                         GalleryScreenName);

} // namespace
} // namespace quillon::test
