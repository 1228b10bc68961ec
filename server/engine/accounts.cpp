/*
 * Implements account storage on a Qt SQL connection: lookup, creation on first login, bulk import
 * and per-hand settlement. Settlement runs either as one transaction per hand or, while holding,
 * as savepoints inside one long transaction that finishHeld commits. Any other write first calls
 * finishHeld, so a held transaction never stays open around it. recordHand is the shared core: it
 * writes one hand_results row and one balance update for each player.
 */
#include "engine/accounts.h"

#include "engine/password_hash.h"
#include "store/transaction.h"

#include <QSqlQuery>
#include <QVariant>

#include <openssl/rand.h>

#include <atomic>
#include <cstdio>
#include <utility>

namespace quillon::server {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Reads four consecutive columns starting at first, in the order that both the SELECT in find and
// the RETURNING clause of m_moveBalance produce.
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
    // A 64-bit random value is drawn once on first use and shared by every later key from this
    // process.
    static const quint64 process = [] {
        quint64 random = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random);
        return random;
    }();
    // Atomic, so threads calling at once still get distinct counts; the pre-increment makes the
    // first key use 1.
    static std::atomic<quint64> count{0};
    // Two 16-digit hex fields make 32 characters plus the terminator; process 1 and count 2 give
    // "0000000000000001" followed by "0000000000000002".
    char key[33];
    std::snprintf(key, sizeof key, "%016llx%016llx", static_cast<unsigned long long>(process),
                  static_cast<unsigned long long>(++count));
    return QString::fromLatin1(key, 32);
}

} // namespace

AccountStore::AccountStore(std::string path, int iterations)
    : AccountStore(DatabaseLocation{.sqlitePath = std::move(path), .postgresUrl = {}}, iterations) {
}

AccountStore::AccountStore(const DatabaseLocation& location, int iterations)
    : m_database(location), m_iterations(iterations),
      m_sqlite(m_database.connection().driverName() == QLatin1String("QSQLITE")) {}

// The hands still held are stored before the connection goes.
AccountStore::~AccountStore() {
    finishHeld();
}

// An existing name must match its stored hash; an unknown name is created with a fresh hash and
// then read back, so the caller sees the stored starting balance.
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
    // A failed query and a missing name both give nullopt.
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return AccountFrom(query, 0);
}

bool AccountStore::create(const std::string& name, const std::string& passwordHash) {
    // A new account is told of as soon as it is stored, on its own.
    finishHeld();
    QSqlQuery query(m_database.connection());
    query.prepare(
        QStringLiteral("INSERT INTO accounts (name, password_hash, coins) VALUES (?, ?, ?)"));
    query.addBindValue(Text(name));
    query.addBindValue(Text(passwordHash));
    // Wins and losses are not bound, so they take the table's defaults.
    query.addBindValue(QVariant::fromValue<qlonglong>(kStartingCoins));
    return query.exec();
}

bool AccountStore::import(const std::vector<std::pair<std::string, Account>>& accounts) {
    // Commits any held hands first, because a new transaction cannot open while the held one is
    // still open on this connection.
    finishHeld();
    Transaction transaction(m_database.connection());
    QSqlQuery query(m_database.connection());
    // ON CONFLICT DO NOTHING lets a name that already exists pass without error, so only new
    // accounts are added.
    query.prepare(QStringLiteral("INSERT INTO accounts (name, password_hash, coins, wins, losses) "
                                 "VALUES (?, ?, ?, ?, ?) ON CONFLICT (name) DO NOTHING"));
    for (const auto& [name, account] : accounts) {
        query.addBindValue(Text(name));
        query.addBindValue(Text(account.passwordHash));
        query.addBindValue(QVariant::fromValue<qlonglong>(account.coins));
        query.addBindValue(account.wins);
        query.addBindValue(account.losses);
        // One failed row returns before commit, so the batch is not committed.
        if (!query.exec()) {
            return false;
        }
    }
    return transaction.commit();
}

std::int64_t AccountStore::count() {
    QSqlQuery query(m_database.connection());
    // An error reads as zero accounts.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM accounts")) || !query.next()) {
        return 0;
    }
    return query.value(0).toLongLong();
}

std::optional<std::vector<Account>> AccountStore::settle(const std::vector<HandResult>& results) {
    if (m_holding) {
        return settleHeld(results);
    }
    m_database.restartLogIfCopied();
    const QSqlDatabase db = m_database.connection();
    // On SQLite, BEGIN and COMMIT go through the kept prepared queries; PostgreSQL uses the
    // driver's own transaction calls.
    Transaction transaction =
        m_sqlite ? Transaction(db, &m_begin.get(db), &m_commit.get(db)) : Transaction(db);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    auto after = recordHand(results);
    if (!after || !transaction.commit()) {
        return std::nullopt;
    }
    return after;
}

int AccountStore::commitHeld() {
    finishHeld();
    // Returns the lost count and resets it to zero, so each loss is reported only once.
    return std::exchange(m_lostHands, 0);
}

std::optional<std::vector<Account>>
AccountStore::settleHeld(const std::vector<HandResult>& results) {
    const QSqlDatabase db = m_database.connection();
    // The first held hand opens the long transaction; if it fails to open, the reset lets the next
    // hand try again.
    if (!m_held) {
        m_database.restartLogIfCopied();
        m_held.emplace(db, &m_begin.get(db), &m_commit.get(db));
        if (!m_held->isOpen()) {
            m_held.reset();
            return std::nullopt;
        }
    }
    // Each hand gets its own savepoint, so rolling back to it on failure undoes only this hand and
    // keeps the hands held before it.
    if (!Transaction::Run(m_savepoint.get(db))) {
        return std::nullopt;
    }
    auto after = recordHand(results);
    if (after) {
        ++m_heldHands;
    } else {
        Transaction::Run(m_undo.get(db));
    }
    Transaction::Run(m_release.get(db));
    return after;
}

void AccountStore::finishHeld() {
    // A failed commit loses every hand held since the last finish; the count and the transaction
    // are cleared either way.
    if (m_held && !m_held->commit()) {
        m_lostHands += m_heldHands;
    }
    m_held.reset();
    m_heldHands = 0;
}

std::optional<std::vector<Account>>
AccountStore::recordHand(const std::vector<HandResult>& results) {
    // One key shared by every row of this hand.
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
        // Finishing before any return stops the kept query from staying active into the next use.
        record.finish();
        if (!recorded) {
            return std::nullopt;
        }
        update.addBindValue(QVariant::fromValue<qlonglong>(result.delta));
        update.addBindValue(result.won ? 1 : 0);
        update.addBindValue(result.won ? 0 : 1);
        update.addBindValue(Text(result.name));
        // next() is needed to read the RETURNING row; an unknown name returns no row and fails the
        // whole hand.
        const bool moved = update.exec() && update.next();
        if (moved) {
            after.push_back(AccountFrom(update, 0));
        }
        update.finish();
        if (!moved) {
            return std::nullopt;
        }
    }
    return after;
}

} // namespace quillon::server
