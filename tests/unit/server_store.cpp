#include "engine/accounts.h"
#include "store/account_file_import.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace quillon::server {
namespace {

class StoreFile : public testing::Test {
protected:
    std::string path(const char* name = "accounts.db") const {
        return folder.filePath(name).toStdString();
    }
    QTemporaryDir folder;
};

// The names go into the database as values, never as statement text.
TEST_F(StoreFile, AnyNameRoundTrips) {
    const std::vector<std::string> names = {
        "with a space", "o'brien",   "say \"hi\"", "'; DROP TABLE accounts; --",
        "玩家 甲",      "tab\there",
    };
    {
        AccountStore store(path(), 1000);
        ASSERT_TRUE(store.isOpen()) << store.error();
        for (const std::string& name : names) {
            ASSERT_TRUE(store.login(name, "pw")) << name;
        }
        std::vector<HandResult> hand;
        for (const std::string& name : names) {
            hand.push_back({name, 25, true});
        }
        ASSERT_TRUE(store.settle(hand));
    }
    AccountStore store(path(), 1000);
    EXPECT_EQ(store.count(), static_cast<std::int64_t>(names.size()));
    for (const std::string& name : names) {
        const auto account = store.login(name, "pw");
        ASSERT_TRUE(account) << name;
        EXPECT_EQ(account->coins, AccountStore::kStartingCoins + 25) << name;
        EXPECT_EQ(account->wins, 1) << name;
        EXPECT_FALSE(store.login(name, "other")) << name;
    }
}

TEST_F(StoreFile, OnlyTheServersUserMayReadIt) {
    AccountStore store(path(), 1000);
    ASSERT_TRUE(store.login("alice", "pw"));
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(StoreFile, TheOldAccountFileIsBroughtInOnce) {
    AccountStore earlier("", 1000);
    ASSERT_TRUE(earlier.login("alice", "secret"));
    const std::string hash = earlier.find("alice")->passwordHash;
    {
        std::ofstream file(path("accounts.txt"));
        file << "alice " << hash << " 4321 7 3\n";
        file << "broken line\n";
        file << "bob " << hash << " 50 0 1\n";
    }
    AccountStore store(path(), 1000);
    EXPECT_EQ(ImportAccountFile(store, path("accounts.txt")), 2);
    const auto alice = store.login("alice", "secret");
    ASSERT_TRUE(alice);
    EXPECT_EQ(alice->coins, 4321);
    EXPECT_EQ(alice->wins, 7);
    EXPECT_EQ(alice->losses, 3);
    ASSERT_TRUE(store.settle({{"alice", 100, true}}));
    // A second start finds the database in use and leaves it alone.
    EXPECT_EQ(ImportAccountFile(store, path("accounts.txt")), 0);
    EXPECT_EQ(store.find("alice")->coins, 4421);
    EXPECT_EQ(store.count(), 2);
}

struct SettleCase {
    const char* name;
    std::vector<HandResult> results;
    bool stored;
};

// A hand is stored whole or not at all; an account missing from it undoes the rest.
TEST_F(StoreFile, ASettlementIsAllOrNone) {
    const std::vector<SettleCase> cases = {
        {"both known", {{"ann", -30, false}, {"ben", 90, true}}, true},
        {"one unknown", {{"ann", -30, false}, {"nobody", 90, true}}, false},
        {"empty name", {{"ann", 10, true}, {"", 10, true}}, false},
    };
    for (const SettleCase& c : cases) {
        AccountStore store("", 1000);
        ASSERT_TRUE(store.login("ann", "pw"));
        ASSERT_TRUE(store.login("ben", "pw"));
        const auto after = store.settle(c.results);
        EXPECT_EQ(after.has_value(), c.stored) << c.name;
        const std::int64_t expected =
            AccountStore::kStartingCoins + (c.stored ? c.results[0].delta : 0);
        EXPECT_EQ(store.find("ann")->coins, expected) << c.name;
        EXPECT_EQ(store.find("ann")->wins + store.find("ann")->losses, c.stored ? 1 : 0) << c.name;
    }
}

// Two servers on one database each add their change; neither overwrites the other's.
TEST_F(StoreFile, TwoStoresSettlingForOnePersonKeepBothChanges) {
    AccountStore first(path(), 1000);
    AccountStore second(path(), 1000);
    ASSERT_TRUE(first.login("ann", "pw"));
    std::int64_t expected = AccountStore::kStartingCoins;
    for (int hand = 0; hand < 50; ++hand) {
        AccountStore& store = hand % 2 == 0 ? first : second;
        const std::int64_t delta = hand % 3 == 0 ? -40 : 70;
        const auto after = store.settle({{"ann", delta, delta > 0}});
        ASSERT_TRUE(after);
        expected += delta;
        EXPECT_EQ(after->front().coins, expected);
    }
    EXPECT_EQ(first.find("ann")->coins, expected);
}

// The statements a store keeps for every hand start clean after one that failed.
TEST_F(StoreFile, AFailedSettlementLeavesTheNextWhole) {
    AccountStore store(path(), 1000);
    ASSERT_TRUE(store.login("ann", "pw"));
    ASSERT_TRUE(store.login("ben", "pw"));
    EXPECT_FALSE(store.settle({{"ann", -30, false}, {"nobody", 30, true}}));
    EXPECT_FALSE(store.settle({{"nobody", 30, true}, {"ann", -30, false}}));
    const auto after = store.settle({{"ann", -30, false}, {"ben", 30, true}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->at(0).coins, AccountStore::kStartingCoins - 30);
    EXPECT_EQ(after->at(1).coins, AccountStore::kStartingCoins + 30);
    EXPECT_EQ(store.find("ann")->losses, 1);
    EXPECT_EQ(store.find("ben")->wins, 1);
}

// The hands reach the file itself while the store is open, not only its write-ahead log: the
// log is copied back by a thread of the store's own, since the committing connection no longer
// does it.
TEST_F(StoreFile, TheLogIsCopiedBackWhileTheStoreIsOpen) {
    AccountStore store(path(), 1000);
    ASSERT_TRUE(store.login("ann", "pw"));
    ASSERT_TRUE(store.login("ben", "pw"));
    const auto sizeBefore = std::filesystem::file_size(path());
    for (int hand = 0; hand < 500; ++hand) {
        ASSERT_TRUE(store.settle({{"ann", -10, false}, {"ben", 10, true}}));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::file_size(path()) <= sizeBefore + 16384 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GT(std::filesystem::file_size(path()), sizeBefore + 16384);
}

// SQLite writes its log from the start again only once all of it is in the file, and at steady
// play the commits never wait for the copy: without help the log grows for as long as hands are
// played. Each new start bumps a count in the log's header.
TEST_F(StoreFile, TheLogStartsAgainWhileHandsGoOnBeingSettled) {
    AccountStore store(path(), 1000);
    ASSERT_TRUE(store.login("ann", "pw"));
    ASSERT_TRUE(store.login("ben", "pw"));
    const auto logStarts = [this] {
        std::ifstream log(path("accounts.db-wal"), std::ios::binary);
        std::array<unsigned char, 16> header{};
        log.read(reinterpret_cast<char*>(header.data()), header.size());
        return (header[12] << 24) | (header[13] << 16) | (header[14] << 8) | header[15];
    };
    ASSERT_TRUE(store.settle({{"ann", -10, false}, {"ben", 10, true}}));
    const auto first = logStarts();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (logStarts() == first && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(store.settle({{"ann", -10, false}, {"ben", 10, true}}));
    }
    EXPECT_NE(logStarts(), first);
}

// Held hands share one commit: another connection sees none of them before it and all of the
// stored ones after; a failing hand among them is undone alone. A new account is stored, and
// told of, at once, so the hands held before it are committed with it.
TEST_F(StoreFile, HeldSettlementsAreStoredTogetherEachWhole) {
    AccountStore store(path(), 1000);
    AccountStore other(path(), 1000);
    ASSERT_TRUE(store.login("ann", "pw"));
    ASSERT_TRUE(store.login("ben", "pw"));
    store.holdCommits();
    const auto annSeen = [&other] { return other.find("ann")->coins; };
    EXPECT_FALSE(store.holdsSettlements());
    ASSERT_TRUE(store.settle({{"ann", -30, false}, {"ben", 30, true}}));
    EXPECT_FALSE(store.settle({{"ann", -500, false}, {"nobody", 500, true}}));
    const auto after = store.settle({{"ann", -20, false}, {"ben", 20, true}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->at(0).coins, AccountStore::kStartingCoins - 50);
    EXPECT_TRUE(store.holdsSettlements());
    EXPECT_EQ(annSeen(), AccountStore::kStartingCoins);
    EXPECT_EQ(store.commitHeld(), 0);
    EXPECT_FALSE(store.holdsSettlements());
    EXPECT_EQ(annSeen(), AccountStore::kStartingCoins - 50);
    EXPECT_EQ(other.find("ann")->losses, 2);

    ASSERT_TRUE(store.settle({{"ann", -10, false}, {"ben", 10, true}}));
    ASSERT_TRUE(store.login("cy", "pw"));
    EXPECT_FALSE(store.holdsSettlements());
    EXPECT_EQ(annSeen(), AccountStore::kStartingCoins - 60);
    EXPECT_TRUE(other.find("cy"));
}

} // namespace
} // namespace quillon::server
