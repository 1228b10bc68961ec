#include "store/wal_checkpointer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <atomic>
#include <chrono>

namespace quillon::server {

namespace {

QString UniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("quillon-checkpoint-%1").arg(++next);
}

// A checkpoint that meets a writer waits this long for it, no more: the next one catches up.
constexpr int kBusyTimeoutMs = 100;

} // namespace

WalCheckpointer::WalCheckpointer(std::string path, int intervalMs)
    : m_path(std::move(path)), m_intervalMs(intervalMs), m_thread([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// A Qt SQL connection belongs to the thread that opened it: this one opens, uses and closes
// its own.
void WalCheckpointer::run() {
    const QString name = UniqueConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(m_path));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (db.open()) {
            std::unique_lock lock(m_mutex);
            while (!m_wake.wait_for(lock, std::chrono::milliseconds(m_intervalMs),
                                    [this] { return m_stopping; })) {
                lock.unlock();
                // Passive: never waits for readers or blocks the writer; what it cannot copy
                // now, the next one does.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                m_copyMade = true;
                lock.lock();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace quillon::server
