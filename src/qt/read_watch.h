#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <semaphore>
#include <thread>

namespace quillon {

// Calls `readable` from the event loop whenever a descriptor has bytes to read or has closed,
// as a read notifier does; the descriptor is watched by a thread of its own, the way Qt's X
// connection is. An idle loop then polls nothing but its own wake-up, so a quiet socket costs
// nothing on each tick of the pump. `readable` is expected to read all there is before it
// returns; it may destroy the watch. The watch must go before the descriptor is closed.
class ReadWatch {
public:
    ReadWatch(int descriptor, std::function<void()> readable);
    ~ReadWatch();

    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

private:
    void watch(int descriptor);
    void answer();

    std::function<void()> m_readable;
    // Cleared when the watch goes, so that an answer already on its way is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    const int m_stop;
    std::atomic<bool> m_stopping = false;
    // Released when the loop has read: the thread polls again only then.
    std::counting_semaphore<> m_read{0};
    std::thread m_thread;
};

} // namespace quillon
