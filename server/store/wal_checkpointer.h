#pragma once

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
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    void run();

    std::string m_path;
    int m_intervalMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quillon::server
