#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace quillon::server {

// The server's log lines, written to a stream by a thread of their own. The event loop only
// appends to memory: a reader of the log that falls behind (a full pipe, a slow terminal) must
// never hold up a table. Past `mostWaitingBytes` lines are counted, not kept, and the count is
// written when the writer catches up.
class LogWriter {
public:
    explicit LogWriter(std::FILE* stream, std::size_t mostWaitingBytes = 4 << 20);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void add(const std::string& line);
    // Hands what has gathered to the writer thread.
    void flush();

private:
    void run();

    std::FILE* const m_stream;
    const std::size_t m_mostWaitingBytes;
    std::string m_gathering;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_waiting;
    std::size_t m_dropped = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quillon::server
