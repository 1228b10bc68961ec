#pragma once

#include "store/wal_checkpointer.h"

#include <QSqlDatabase>

#include <memory>
#include <string>

namespace quillon::server {

// Where the accounts live: an SQLite file beside the server's state by default, or a
// PostgreSQL server that several game servers share.
struct DatabaseLocation {
    std::string sqlitePath;  // empty: in memory, gone when the server stops
    std::string postgresUrl; // postgresql://user@host:port/name; the password from PGPASSWORD
};

// Opens its own connection and lays out the tables when they are missing. A file it creates is
// readable by the server's user only: it holds password hashes.
class Database {
public:
    explicit Database(const DatabaseLocation& location);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return m_open; }
    const std::string& error() const { return m_error; }
    QSqlDatabase connection() const;
    // Call between two transactions. SQLite writes its log from the start again only once all
    // of it is copied back into the file, and under steady play the checkpointer's copies never
    // catch up with the commits made meanwhile: left alone, the log would grow for as long as
    // hands are played. So after each of its copies, the committing connection copies the
    // little that came since.
    void restartLogIfCopied();

private:
    bool open(const DatabaseLocation& location);
    bool openSqlite(const std::string& path);
    bool openPostgres(const std::string& url);
    bool createTables();
    bool run(const QString& statement);

    QString m_name;
    bool m_postgres = false;
    bool m_open = false;
    std::string m_error;
    std::unique_ptr<WalCheckpointer> m_checkpointer; // for an SQLite file
};

} // namespace quillon::server
