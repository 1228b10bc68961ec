#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quillon::server {

// Copies an SQLite file's write-ahead log back into the file from a thread and connection of
// its own, now and then. Left to the connection that commits, the copy and its syncs would run
// on the server's event loop at every thousandth page and hold up the tables for tens of
// milliseconds.
class WalCheckpointer {
public:
    WalCheckpointer(std::string path, int intervalMs);
    // Finishes the copy in progress, if any.
    ~WalCheckpointer();
    // True once after each copy: the log then holds little that the file lacks.
    bool takeCopyMade() { return m_copyMade.exchange(false); }
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    void run();

    std::string m_path;
    int m_intervalMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::atomic<bool> m_copyMade{false};
    std::thread m_thread;
};

} // namespace quillon::server
