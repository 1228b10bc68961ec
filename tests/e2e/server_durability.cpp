// The real server on its own database, attacked where data could be lost: killed at random
// moments in play, and out of disk space while people sign up.
#include "e2e/protocol_player.h"
#include "e2e/server_process.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace quillon::e2e {
namespace {

// Each account's coins must equal this plus the sum of its stored deltas.
constexpr std::int64_t kStartingCoins = 10000;

// What the audit found under one name: its row in accounts, and the count and sum of its rows in
// hand_results.
struct StoredAccount {
    std::int64_t coins = 0;
    int wins = 0;
    int losses = 0;
    int hands = 0;
    std::int64_t deltaSum = 0;
};

// Reads the database the way an auditor would, after the server is gone.
std::map<std::string, StoredAccount> ReadAccounts(const QString& path) {
    std::map<std::string, StoredAccount> accounts;
    {
        // The connection is named "audit"; the inner scope ends db and query before
        // removeDatabase, so the connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "audit");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec("SELECT name, coins, wins, losses FROM accounts"));
        while (query.next()) {
            // operator[] creates the entry, so a name that has hand results but no account row
            // still shows up, with zero coins.
            StoredAccount& account = accounts[query.value(0).toString().toStdString()];
            account.coins = query.value(1).toLongLong();
            account.wins = query.value(2).toInt();
            account.losses = query.value(3).toInt();
        }
        EXPECT_TRUE(
            query.exec("SELECT name, COUNT(*), SUM(delta) FROM hand_results GROUP BY name"));
        while (query.next()) {
            StoredAccount& account = accounts[query.value(0).toString().toStdString()];
            account.hands = query.value(1).toInt();
            account.deltaSum = query.value(2).toLongLong();
        }
        // Every hand is stored whole: one row for each of the four people at it.
        EXPECT_TRUE(query.exec("SELECT COUNT(*) FROM (SELECT hand FROM hand_results GROUP BY "
                               "hand HAVING COUNT(*) <> 4) AS partial"));
        EXPECT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << "a hand stored in part";
    }
    QSqlDatabase::removeDatabase("audit");
    return accounts;
}

TEST(ServerDurability, KilledAtRandomMomentsItLosesNoSettledHand) {
    QTemporaryDir folder;
    const QString database = folder.filePath("accounts.db");
    // With no bots, the four protocol players make up the whole table.
    const QStringList options = {"--database",  database,     "--fast",
                                 "--bot-delay", "0",          "--bots",
                                 "0",           "--accounts", folder.filePath("none.txt")};
    std::vector<std::unique_ptr<ProtocolPlayer>> players;
    for (const char* name : {"north", "east", "south", "west"}) {
        players.push_back(std::make_unique<ProtocolPlayer>(name, "secret"));
    }
    constexpr int kHands = 200;
    // The first player's count of settled hands decides when the loop stops, at 200.
    const auto handsSeen = [&] { return players.front()->handsSettled(); };
    ServerProcess server;
    int kills = 0;
    // Each round starts the server on the same database, waits up to 60 s for all four logins,
    // lets play run a random 50 to 1500 ms, then kills the server and drops every player.
    while (handsSeen() < kHands) {
        ASSERT_TRUE(server.start(options)) << server.log.toStdString();
        for (const auto& player : players) {
            player->connectTo(server.port);
        }
        ASSERT_TRUE(ServerProcess::Spin(
            [&] {
                return std::all_of(players.begin(), players.end(), [](const auto& player) {
                    return player->login() == ProtocolPlayer::Login::Accepted;
                });
            },
            60000))
            << server.log.toStdString();
        // Anywhere in a hand: dealing, bidding, between tricks or in the middle of settling.
        ServerProcess::Spin([] { return false; }, QRandomGenerator::global()->bounded(50, 1500));
        server.kill();
        ++kills;
        for (const auto& player : players) {
            player->drop();
        }
    }
    std::map<std::string, int> seen;
    for (const auto& player : players) {
        seen[player->name()] = player->handsSettled();
    }
    const auto stored = ReadAccounts(database);
    for (const auto& [name, hands] : seen) {
        ASSERT_TRUE(stored.contains(name)) << name;
        const StoredAccount& account = stored.at(name);
        // The store may hold more hands than a player saw, because a hand can be written before
        // its result reaches the player.
        EXPECT_GE(account.hands, hands) << name << ": a hand seen settled was lost";
        // For example, deltas of +300 and -100 must leave 10200 coins.
        EXPECT_EQ(account.coins, kStartingCoins + account.deltaSum) << name;
        // Every stored hand counts as either a win or a loss.
        EXPECT_EQ(account.wins + account.losses, account.hands) << name;
    }
    // More than one kill means the database was reopened after at least one kill.
    EXPECT_GT(kills, 1);
}

// A small file system of its own that can be filled; mounting needs the rights of root.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Mounts a 2 MiB tmpfs over the temporary folder, open to its owner only; without the
        // rights the test is skipped and mounted stays false, so TearDown leaves the folder alone.
        if (::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0,
                    "size=2m,mode=0700") != 0) {
            GTEST_SKIP() << "cannot mount a small file system here";
        }
        mounted = true;
    }
    void TearDown() override {
        server.stop();
        if (mounted) {
            ::umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
        }
    }

    // Writes until the file system refuses another byte.
    void fill() {
        const int fd = ::open(folder.filePath("filler").toLocal8Bit().constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        // Stops once write returns 0 or -1, which is what a full file system gives.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

    // One short-lived player per login: it waits up to 30 s for an answer other than Waiting,
    // disconnects, and returns the answer, which is still Waiting if none came.
    ProtocolPlayer::Login logIn(const std::string& name) {
        ProtocolPlayer player(name, "pw");
        player.connectTo(server.port);
        ServerProcess::Spin([&] { return player.login() != ProtocolPlayer::Login::Waiting; },
                            30000);
        player.drop();
        return player.login();
    }

    QTemporaryDir folder;
    bool mounted = false;
    ServerProcess server;
};

TEST_F(FullDisk, TheLoginThatCannotBeStoredIsRefusedAndNoAccountIsLost) {
    const QString database = folder.filePath("accounts.db");
    const QStringList options = {"--database",     database, "--accounts", folder.filePath("none"),
                                 "--new-accounts", "100000"};
    ASSERT_TRUE(server.start(options)) << server.log.toStdString();
    std::vector<std::string> accepted;
    // Twenty accounts made while there is room; each must be accepted.
    for (int i = 0; i < 20; ++i) {
        const std::string name = "early" + std::to_string(i);
        ASSERT_EQ(logIn(name), ProtocolPlayer::Login::Accepted) << server.log.toStdString();
        accepted.push_back(name);
    }
    fill();
    // Space the database had already claimed may take a few more; then a sign-up must fail.
    bool refused = false;
    // Up to 400 late sign-ups, and each one accepted joins the list that must survive.
    for (int i = 0; i < 400 && !refused; ++i) {
        const std::string name = "late" + std::to_string(i);
        const auto outcome = logIn(name);
        refused = outcome == ProtocolPlayer::Login::Refused;
        if (!refused) {
            accepted.push_back(name);
        }
    }
    EXPECT_TRUE(refused) << "a new account on a full disk was accepted every time";
    // A refused sign-up must not take the server down.
    EXPECT_EQ(server.process.state(), QProcess::Running);
    EXPECT_EQ(logIn("early0"), ProtocolPlayer::Login::Accepted) << "an old account still works";
    server.stop();
    ::unlink(folder.filePath("filler").toLocal8Bit().constData());
    const auto stored = ReadAccounts(database);
    for (const std::string& name : accepted) {
        EXPECT_TRUE(stored.contains(name)) << name << " was accepted but not kept";
    }
    // With every accepted name found, equal sizes mean the database holds no account beyond those
    // accepted.
    EXPECT_EQ(stored.size(), accepted.size());
}

} // namespace
} // namespace quillon::e2e
