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
