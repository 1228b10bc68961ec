#pragma once

#include "engine/password_hash.h"
#include "store/database.h"
#include "store/prepared_query.h"
#include "store/transaction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillon::server {

struct Account {
    std::string passwordHash;
    std::int64_t coins = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
};

// One person's part of a settled hand.
struct HandResult {
    std::string name;
    std::int64_t delta = 0;
    bool won = false;
};

// Accounts, balances and every settled hand in a database. Every change is a transaction of
// its own or, for held hands, a savepoint in one, so a server killed at any moment keeps each
// hand whole or not at all. An empty path keeps them in memory only.
class AccountStore {
public:
    static constexpr std::int64_t kStartingCoins = 10000;

    // Fewer iterations only for tests that create many accounts.
    explicit AccountStore(std::string path, int iterations = kDefaultIterations);
    explicit AccountStore(const DatabaseLocation& location, int iterations = kDefaultIterations);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool isOpen() const { return m_database.isOpen(); }
    const std::string& error() const { return m_database.error(); }
    int iterations() const { return m_iterations; }

    // Creates the account on first use, hashing on the calling thread; nullopt when the
    // password does not match or the new account cannot be stored.
    std::optional<Account> login(const std::string& name, const std::string& password);
    std::optional<Account> find(const std::string& name);
    // False when the name is taken or the account cannot be stored.
    bool create(const std::string& name, const std::string& passwordHash);
    // Adds the accounts that are not there yet, all or none.
    bool import(const std::vector<std::pair<std::string, Account>>& accounts);
    std::int64_t count();
    // Records the hand and moves each balance by its delta, all or none; the accounts after,
    // in the order of the results.
    std::optional<std::vector<Account>> settle(const std::vector<HandResult>& results);

    // From now on the settlements on SQLite wait in one open transaction until commitHeld(),
    // each in a savepoint of its own, so that a pass of the event loop pays for one commit
    // rather than one a hand. The caller tells nobody of a held hand before commitHeld().
    // PostgreSQL still commits each hand at once: an open transaction would hold the balances
    // it moved against the other servers, and two of them could each wait for the other.
    void holdCommits() { m_holding = m_sqlite; }
    bool holdsSettlements() const { return m_heldHands > 0; }
    // Commits what is held; the number of held hands that could not be stored since last asked.
    int commitHeld();

private:
    std::optional<std::vector<Account>> recordHand(const std::vector<HandResult>& results);
    std::optional<std::vector<Account>> settleHeld(const std::vector<HandResult>& results);
    void finishHeld();

    Database m_database;
    int m_iterations;
    // PostgreSQL cannot prepare "BEGIN": it takes the driver's calls.
    bool m_sqlite;
    PreparedQuery m_begin{QStringLiteral("BEGIN")};
    PreparedQuery m_commit{QStringLiteral("COMMIT")};
    PreparedQuery m_savepoint{QStringLiteral("SAVEPOINT hand")};
    PreparedQuery m_release{QStringLiteral("RELEASE hand")};
    PreparedQuery m_undo{QStringLiteral("ROLLBACK TO hand")};
    PreparedQuery m_recordHand{
        QStringLiteral("INSERT INTO hand_results (hand, name, delta, won) VALUES (?, ?, ?, ?)")};
    // One statement per balance, so that another server settling for the same person at the
    // same moment adds to what this one wrote instead of overwriting it.
    PreparedQuery m_moveBalance{QStringLiteral(
        "UPDATE accounts SET coins = coins + ?, wins = wins + ?, losses = losses + ? "
        "WHERE name = ? RETURNING password_hash, coins, wins, losses")};
    bool m_holding = false;
    std::optional<Transaction> m_held;
    int m_heldHands = 0;
    int m_lostHands = 0;
};

} // namespace quillon::server
