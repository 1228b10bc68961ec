#pragma once

#include "platform/event_loop.h"

#include <QBasicTimer>
#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <functional>

namespace quillon {

// A core timer on Qt's basic timer: its ticks come straight to timerEvent, without the signal
// a QTimer emits for each. The pump ticks 20 times a second for as long as the client runs,
// except while it dozes at a quiet table.
class QtTimer : public QObject, public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> tick);

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setEnabled(bool enabled) override;
    bool enabled() const override;
    void allowDozing(std::function<bool()> quiet, std::function<void(int)> skipped) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void start(int firstIntervalMs);
    void doze();
    void stopDozing();
    void wakeUnlessQuiet();

    QBasicTimer m_timer;
    int m_intervalMs;
    std::function<void()> m_tick;
    bool m_enabled = false;
    bool m_ticking = false;
    // The first tick after a doze comes sooner, so that the ticks keep their step.
    bool m_shortened = false;

    std::function<bool()> m_quiet;
    std::function<void(int)> m_skipped;
    QMetaObject::Connection m_wakeCheck; // set while dozing
    std::chrono::steady_clock::time_point m_lastTick;
};

} // namespace quillon
