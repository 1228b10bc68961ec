#include "store/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon::server {

namespace {

constexpr int kPostgresPort = 5432;
// Another server process writing the same file waits this long before a write fails.
constexpr int kBusyTimeoutMs = 5000;
// How often the write-ahead log is copied back into the file.
constexpr int kCheckpointIntervalMs = 1000;

QString UniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("quillon-store-%1").arg(++next);
}

// Creates the file with owner-only rights before SQLite opens it, and narrows an existing one.
bool PrepareOwnerOnlyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    const bool narrowed = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return narrowed;
}

} // namespace

Database::Database(const DatabaseLocation& location) : m_name(UniqueConnectionName()) {
    m_open = open(location);
}

Database::~Database() {
    // The event loop's connection closes last and leaves the file whole, its log copied back.
    m_checkpointer.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid()) {
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(m_name, false);
}

void Database::restartLogIfCopied() {
    if (m_checkpointer && m_checkpointer->takeCopyMade()) {
        // Passive too: another server's writer is never waited for; the next copy catches up.
        QSqlQuery(connection()).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
}

bool Database::open(const DatabaseLocation& location) {
    const bool opened = location.postgresUrl.empty() ? openSqlite(location.sqlitePath)
                                                     : openPostgres(location.postgresUrl);
    return opened && createTables();
}

bool Database::openSqlite(const std::string& path) {
    if (!path.empty() && !PrepareOwnerOnlyFile(path)) {
        m_error = "cannot create " + path;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path.empty() ? QStringLiteral(":memory:") : QString::fromStdString(path));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        m_error = db.lastError().text().toStdString();
        return false;
    }
    // A committed settlement survives the process being killed at any moment; NORMAL in WAL
    // mode syncs at checkpoints rather than at every hand. The checkpoints of a file run on a
    // thread of their own, away from the event loop that commits.
    if (!run(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !run(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
        !run(QStringLiteral("PRAGMA foreign_keys=ON"))) {
        return false;
    }
    if (!path.empty()) {
        if (!run(QStringLiteral("PRAGMA wal_autocheckpoint=0"))) {
            return false;
        }
        m_checkpointer = std::make_unique<WalCheckpointer>(path, kCheckpointIntervalMs);
    }
    return true;
}

bool Database::openPostgres(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || (parsed.scheme() != QLatin1String("postgresql") &&
                              parsed.scheme() != QLatin1String("postgres"))) {
        m_error = "not a postgresql:// address";
        return false;
    }
    m_postgres = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    db.setHostName(parsed.host());
    db.setPort(parsed.port(kPostgresPort));
    db.setUserName(parsed.userName());
    db.setPassword(parsed.password());
    db.setDatabaseName(parsed.path().mid(1));
    if (!db.open()) {
        m_error = db.lastError().text().toStdString();
        return false;
    }
    return true;
}

bool Database::createTables() {
    // Results are never deleted, so SQLite's row number serves; AUTOINCREMENT would write a
    // page more with every hand.
    const QString handKey = m_postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                       : QStringLiteral("INTEGER PRIMARY KEY");
    return run(QStringLiteral("CREATE TABLE IF NOT EXISTS accounts ("
                              "name TEXT PRIMARY KEY,"
                              "password_hash TEXT NOT NULL,"
                              "coins BIGINT NOT NULL,"
                              "wins INTEGER NOT NULL DEFAULT 0,"
                              "losses INTEGER NOT NULL DEFAULT 0)")) &&
           run(QStringLiteral("CREATE TABLE IF NOT EXISTS hand_results ("
                              "id %1,"
                              "hand TEXT NOT NULL,"
                              "name TEXT NOT NULL REFERENCES accounts(name),"
                              "delta BIGINT NOT NULL,"
                              "won INTEGER NOT NULL)")
                   .arg(handKey)) &&
           // An index of the results by name cost every hand a write at a random place, and
           // nothing the server does reads the results by name; a file from before loses it.
           run(QStringLiteral("DROP INDEX IF EXISTS hand_results_by_name"));
}

bool Database::run(const QString& statement) {
    QSqlQuery query(connection());
    if (!query.exec(statement)) {
        m_error = query.lastError().text().toStdString();
        return false;
    }
    return true;
}

} // namespace quillon::server
