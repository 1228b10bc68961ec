/*
 * Buffers log lines on the caller's thread and hands them in batches to a writer thread, which
 * does the blocking fwrite. add appends to m_gathering without locking, so add and flush belong to
 * one thread. flush moves the batch into m_waiting under the mutex, and run swaps it out and
 * writes with the lock released.
 */
#include "net/log_writer.h"

namespace quillon::server {

namespace {
// Lines gather on the event loop's side up to this much before they are handed over.
constexpr std::size_t kGatherBytes = 64 * 1024;
} // namespace

LogWriter::LogWriter(std::FILE* stream, std::size_t mostWaitingBytes)
    : m_stream(stream), m_mostWaitingBytes(mostWaitingBytes), m_thread([this] { run(); }) {}

LogWriter::~LogWriter() {
    flush();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void LogWriter::add(const std::string& line) {
    m_gathering += line;
    m_gathering += '\n';
    if (m_gathering.size() >= kGatherBytes)
        flush();
}

void LogWriter::flush() {
    if (m_gathering.empty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        // Either the whole batch fits under the cap or the whole batch is dropped, with only its
        // newlines counted.
        if (m_waiting.size() + m_gathering.size() > m_mostWaitingBytes) {
            for (const char c : m_gathering)
                m_dropped += c == '\n';
        } else {
            m_waiting += m_gathering;
        }
    }
    m_gathering.clear();
    m_wake.notify_one();
}

void LogWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty() || m_dropped > 0; });
        if (m_waiting.empty() && m_dropped == 0 && m_stopping)
            return;
        std::string text;
        text.swap(m_waiting);
        if (m_dropped > 0)
            text += std::to_string(m_dropped) + " log lines dropped: the log was not read\n";
        m_dropped = 0;
        lock.unlock();
        std::fwrite(text.data(), 1, text.size(), m_stream);
        std::fflush(m_stream);
        lock.lock();
    }
}

} // namespace quillon::server
