#include "engine/accounts.h"

#include "engine/password_hash.h"

#include <QSqlQuery>
#include <QVariant>

#include <openssl/rand.h>

#include <atomic>
#include <cstdio>

namespace quillon::server {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

Account AccountFrom(const QSqlQuery& query, int first) {
    Account account;
    account.passwordHash = query.value(first).toString().toStdString();
    account.coins = query.value(first + 1).toLongLong();
    account.wins = query.value(first + 2).toInt();
    account.losses = query.value(first + 3).toInt();
    return account;
}

// Names every hand, unique across the servers that share the database: a random half drawn
// once per process, then a count, which costs nothing per hand.
QString NewHandKey() {
    static const quint64 process = [] {
        quint64 random = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random);
        return random;
    }();
    static std::atomic<quint64> count{0};
    char key[33];
    std::snprintf(key, sizeof key, "%016llx%016llx", static_cast<unsigned long long>(process),
                  static_cast<unsigned long long>(++count));
    return QString::fromLatin1(key, 32);
}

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

private:
    static bool Run(QSqlQuery& query) {
        const bool done = query.exec();
        query.finish();
        return done;
    }

    QSqlDatabase m_db;
    QSqlQuery* m_commit;
    bool m_open;
};

} // namespace

AccountStore::AccountStore(std::string path, int iterations)
    : AccountStore(DatabaseLocation{.sqlitePath = std::move(path), .postgresUrl = {}}, iterations) {
}

AccountStore::AccountStore(const DatabaseLocation& location, int iterations)
    : m_database(location), m_iterations(iterations),
      m_sqlite(m_database.connection().driverName() == QLatin1String("QSQLITE")) {}

std::optional<Account> AccountStore::login(const std::string& name, const std::string& password) {
    if (const auto account = find(name)) {
        return VerifyPassword(password, account->passwordHash) ? account : std::nullopt;
    }
    const std::string hash = HashPassword(password, m_iterations);
    return create(name, hash) ? find(name) : std::nullopt;
}

std::optional<Account> AccountStore::find(const std::string& name) {
    QSqlQuery query(m_database.connection());
    query.prepare(
        QStringLiteral("SELECT password_hash, coins, wins, losses FROM accounts WHERE name = ?"));
    query.addBindValue(Text(name));
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return AccountFrom(query, 0);
}

bool AccountStore::create(const std::string& name, const std::string& passwordHash) {
    QSqlQuery query(m_database.connection());
    query.prepare(
        QStringLiteral("INSERT INTO accounts (name, password_hash, coins) VALUES (?, ?, ?)"));
    query.addBindValue(Text(name));
    query.addBindValue(Text(passwordHash));
    query.addBindValue(QVariant::fromValue<qlonglong>(kStartingCoins));
    return query.exec();
}

bool AccountStore::import(const std::vector<std::pair<std::string, Account>>& accounts) {
    Transaction transaction(m_database.connection());
    QSqlQuery query(m_database.connection());
    query.prepare(QStringLiteral("INSERT INTO accounts (name, password_hash, coins, wins, losses) "
                                 "VALUES (?, ?, ?, ?, ?) ON CONFLICT (name) DO NOTHING"));
    for (const auto& [name, account] : accounts) {
        query.addBindValue(Text(name));
        query.addBindValue(Text(account.passwordHash));
        query.addBindValue(QVariant::fromValue<qlonglong>(account.coins));
        query.addBindValue(account.wins);
        query.addBindValue(account.losses);
        if (!query.exec()) {
            return false;
        }
    }
    return transaction.commit();
}

std::int64_t AccountStore::count() {
    QSqlQuery query(m_database.connection());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM accounts")) || !query.next()) {
        return 0;
    }
    return query.value(0).toLongLong();
}

std::optional<std::vector<Account>> AccountStore::settle(const std::vector<HandResult>& results) {
    m_database.restartLogIfCopied();
    const QSqlDatabase db = m_database.connection();
    Transaction transaction =
        m_sqlite ? Transaction(db, &m_begin.get(db), &m_commit.get(db)) : Transaction(db);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    const QString hand = NewHandKey();
    QSqlQuery& record = m_recordHand.get(m_database.connection());
    QSqlQuery& update = m_moveBalance.get(m_database.connection());
    std::vector<Account> after;
    for (const HandResult& result : results) {
        // Each query is run right after its values are bound: a kept query must not carry
        // values over to the next hand.
        record.addBindValue(hand);
        record.addBindValue(Text(result.name));
        record.addBindValue(QVariant::fromValue<qlonglong>(result.delta));
        record.addBindValue(result.won ? 1 : 0);
        const bool recorded = record.exec();
        record.finish();
        if (!recorded) {
            return std::nullopt;
        }
        update.addBindValue(QVariant::fromValue<qlonglong>(result.delta));
        update.addBindValue(result.won ? 1 : 0);
        update.addBindValue(result.won ? 0 : 1);
        update.addBindValue(Text(result.name));
        const bool moved = update.exec() && update.next();
        if (moved) {
            after.push_back(AccountFrom(update, 0));
        }
        update.finish();
        if (!moved) {
            return std::nullopt;
        }
    }
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return after;
}

} // namespace quillon::server
