#pragma once

#include "platform/event_loop.h"

#include <QTimer>

#include <functional>

namespace quillon {

class QtTimer : public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> tick);

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setEnabled(bool enabled) override;
    bool enabled() const override;

private:
    void onTimeout();

    QTimer m_timer;
    std::function<void()> m_tick;
    bool m_enabled = false;
    bool m_ticking = false;
};

} // namespace quillon
