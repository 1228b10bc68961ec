#include "qt/qt_timer.h"
#include "qt/qt_event_loop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon {
namespace {

void RunEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The pump turns its timer off while a tick works and on again at the end of it.
TEST(QtTimer, ATickThatTurnsItsTimerOffAndOnAgainKeepsTicking) {
    int ticks = 0;
    QtTimer* self = nullptr;
    QtTimer timer(5, [&] {
        self->setEnabled(false);
        ++ticks;
        self->setEnabled(true);
    });
    self = &timer;
    timer.setEnabled(true);
    RunEventsFor(100);
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(timer.enabled());
}

TEST(QtTimer, ATickThatTurnsItsTimerOffIsTheLast) {
    int ticks = 0;
    QtTimer* self = nullptr;
    QtTimer timer(5, [&] {
        self->setEnabled(false);
        ++ticks;
    });
    self = &timer;
    timer.setEnabled(true);
    RunEventsFor(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.enabled());
}

// A wait inside a tick runs the event loop, where the timer would otherwise tick again.
TEST(QtTimer, AWaitInsideATickThatTurnedItOffDoesNotTickAgain) {
    QtEventLoop events;
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    QtTimer* self = nullptr;
    QtTimer timer(5, [&] {
        self->setEnabled(false);
        deepest = std::max(deepest, ++depth);
        ++ticks;
        events.wait(30);
        --depth;
        if (ticks < 3)
            self->setEnabled(true);
    });
    self = &timer;
    timer.setEnabled(true);
    RunEventsFor(200);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(timer.enabled());
}

// A dozing timer wakes only once some other event has made it busy, and then counts what it
// skipped, so that ticks and skipped ticks together keep to the interval.
TEST(QtTimer, AQuietTimerDozesUntilAnotherEventMakesItBusy) {
    int ticks = 0;
    int skipped = 0;
    bool quiet = true;
    QtTimer timer(10, [&] { ++ticks; });
    timer.allowDozing([&] { return quiet; }, [&](int count) { skipped += count; });
    QElapsedTimer elapsed;
    elapsed.start();
    timer.setEnabled(true);
    RunEventsFor(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(skipped, 0);
    EXPECT_TRUE(timer.enabled());

    QTimer::singleShot(0, [&] { quiet = false; });
    RunEventsFor(100);
    EXPECT_GE(skipped, 8);
    EXPECT_GT(ticks, 1);
    EXPECT_LE(ticks + skipped, elapsed.elapsed() / 10);
}

TEST(QtTimer, ADozingTimerTurnedOffStaysOff) {
    int ticks = 0;
    bool quiet = true;
    QtTimer timer(10, [&] { ++ticks; });
    timer.allowDozing([&] { return quiet; }, [](int) {});
    timer.setEnabled(true);
    RunEventsFor(50);
    timer.setEnabled(false);
    QTimer::singleShot(0, [&] { quiet = false; });
    RunEventsFor(50);
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace quillon
