#pragma once

#include "platform/event_loop.h"

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace quillon {

// A core timer on Qt's basic timer: its ticks come straight to timerEvent, without the signal
// a QTimer emits for each. The pump ticks 20 times a second for as long as the client runs.
class QtTimer : public QObject, public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> tick);

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setEnabled(bool enabled) override;
    bool enabled() const override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void start();

    QBasicTimer m_timer;
    int m_intervalMs;
    std::function<void()> m_tick;
    bool m_enabled = false;
    bool m_ticking = false;
};

} // namespace quillon
