#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

namespace quillon::server {

// Rolls back unless committed, so that an early return leaves nothing half done. Given the
// statements, it begins and commits with them instead of the driver's calls, which on SQLite
// parse "BEGIN" and "COMMIT" again for every hand.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db, QSqlQuery* begin = nullptr, QSqlQuery* commit = nullptr)
        : m_db(std::move(db)), m_commit(commit), m_open(begin ? Run(*begin) : m_db.transaction()) {}
    ~Transaction() {
        if (m_open) {
            m_db.rollback();
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool isOpen() const { return m_open; }
    // A commit that fails (a full disk) still rolls back on the way out.
    bool commit() {
        if (!m_open) {
            return false;
        }
        m_open = !(m_commit ? Run(*m_commit) : m_db.commit());
        return !m_open;
    }

    // Runs a statement that gives no rows and is kept for the next time.
    static bool Run(QSqlQuery& query) {
        const bool done = query.exec();
        query.finish();
        return done;
    }

private:
    QSqlDatabase m_db;
    QSqlQuery* m_commit;
    bool m_open;
};

} // namespace quillon::server
