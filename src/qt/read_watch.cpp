#include "qt/read_watch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdint>

namespace quillon {

ReadWatch::ReadWatch(int descriptor, std::function<void()> readable)
    : m_readable(std::move(readable)), m_stop(eventfd(0, EFD_CLOEXEC)),
      m_thread([this, descriptor] { watch(descriptor); }) {}

ReadWatch::~ReadWatch() {
    *m_alive = false;
    m_stopping = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
    m_read.release();
    m_thread.join();
    ::close(m_stop);
}

void ReadWatch::watch(int descriptor) {
    // Signals are the program's, on its own thread.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pollfd watched[] = {{descriptor, POLLIN, 0}, {m_stop, POLLIN, 0}};
    // Without its wake-up the thread looks for the end of the watch now and then.
    const int timeoutMs = m_stop < 0 ? 100 : -1;
    while (!m_stopping) {
        const int ready = ::poll(watched, 2, timeoutMs);
        if (ready == 0)
            continue;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents || m_stopping)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive = m_alive] {
                if (*alive)
                    answer();
            },
            Qt::QueuedConnection);
        m_read.acquire();
    }
}

void ReadWatch::answer() {
    // Both outlive a watch that its own call destroys.
    const std::shared_ptr<bool> alive = m_alive;
    const std::function<void()> readable = m_readable;
    readable();
    if (*alive)
        m_read.release();
}

} // namespace quillon
