// Two server processes on one PostgreSQL, started for the test from the system's packages in a
// temporary cluster: the same person plays on both at once and no coin is lost.
#include "e2e/protocol_player.h"
#include "e2e/server_process.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace quillon::e2e {
namespace {

// The coins an account is taken to hold before its first hand; the audit checks the final balance
// against it.
constexpr std::int64_t kStartingCoins = 10000;

// A cluster of its own, run by the unprivileged `postgres` user, gone with the test.
class TemporaryPostgres {
public:
    // Immediate mode stops the cluster without waiting on open sessions, and only if start got as
    // far as launching it.
    ~TemporaryPostgres() {
        if (m_started) {
            runAsPostgres({m_bin + "/pg_ctl", "-D", m_data, "-m", "immediate", "stop"});
        }
    }

    // An empty string when it started; else why not.
    std::string start() {
        // Directory names come back sorted by name, and the last one is used.
        const QStringList versions =
            QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (versions.isEmpty() || !m_folder.isValid()) {
            return "no PostgreSQL installed";
        }
        m_bin = "/usr/lib/postgresql/" + versions.last() + "/bin";
        m_data = m_folder.filePath("data");
        // The temporary folder belongs to the test's user, and initdb runs as postgres, which must
        // be able to write in it.
        QProcess::execute("chown", {"postgres:postgres", m_folder.path()});
        // Trust authentication with superuser quillon lets both servers and the audit connect
        // without a password.
        if (runAsPostgres({m_bin + "/initdb", "-D", m_data, "-A", "trust", "-U", "quillon"}) != 0) {
            return "initdb failed (not root?)";
        }
        // Binding port 0 has the system pick a free port, which is released again so the cluster
        // can take it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        // The Unix socket goes into the temporary folder, and fsync is off because the data is
        // thrown away with the test.
        const QString settings = QString("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                     .arg(port)
                                     .arg(m_folder.path());
        if (runAsPostgres({m_bin + "/pg_ctl", "-D", m_data, "-o", settings, "-w", "start"}) != 0) {
            return "the cluster did not start";
        }
        m_started = true;
        return {};
    }

    QString url() const { return QString("postgresql://quillon@127.0.0.1:%1/postgres").arg(port); }
    quint16 port = 0;

private:
    int runAsPostgres(const QStringList& command) {
        QProcess process;
        process.setWorkingDirectory(m_folder.path());
        process.start("runuser", QStringList{"-u", "postgres", "--"} + command);
        process.waitForFinished(60000);
        // A crashed or timed-out command counts as -1, never as success.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir m_folder;
    QString m_bin;
    QString m_data;
    bool m_started = false;
};

TEST(SharedDatabase, TwoServersSettlingForOnePersonKeepTheBalanceExact) {
    TemporaryPostgres postgres;
    if (const std::string why = postgres.start(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    QTemporaryDir folder;
    // Both servers share the cluster and an accounts file that the test never creates.
    const QStringList options = {
        "--database-url", postgres.url(), "--accounts", folder.filePath("none.txt"),
        "--fast",         "--bot-delay",  "0"};
    ServerProcess first;
    ServerProcess second;
    ASSERT_TRUE(first.start(options)) << first.log.toStdString();
    ASSERT_TRUE(second.start(options)) << second.log.toStdString();
    ProtocolPlayer here("ann", "pw");
    ProtocolPlayer there("ann", "pw");
    here.connectTo(first.port);
    // ann is logged in on the first server before the second connection opens, so both sessions
    // belong to one account.
    ASSERT_TRUE(
        ServerProcess::Spin([&] { return here.login() == ProtocolPlayer::Login::Accepted; }, 30000))
        << first.log.toStdString();
    there.connectTo(second.port);
    constexpr int kHands = 30;
    ASSERT_TRUE(ServerProcess::Spin(
        [&] { return here.handsSettled() >= kHands && there.handsSettled() >= kHands; }, 120000))
        << first.log.toStdString() << second.log.toStdString();
    first.stop();
    second.stop();

    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "audit");
    db.setHostName("127.0.0.1");
    db.setPort(postgres.port);
    db.setUserName("quillon");
    db.setDatabaseName("postgres");
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(
            query.exec("SELECT a.coins, a.wins + a.losses, COUNT(h.id), "
                       "COALESCE(SUM(h.delta), 0) FROM accounts a LEFT JOIN hand_results "
                       "h ON h.name = a.name WHERE a.name = 'ann' GROUP BY a.coins, a.wins, "
                       "a.losses"));
        ASSERT_TRUE(query.next());
        const std::int64_t coins = query.value(0).toLongLong();
        const int played = query.value(1).toInt();
        const int stored = query.value(2).toInt();
        // The stored deltas must add up to the change in coins. For example, deltas of +40 and -25
        // must leave 10015.
        EXPECT_EQ(coins, kStartingCoins + query.value(3).toLongLong());
        EXPECT_EQ(played, stored);
        // At least the hands both players saw must be stored; more may be, since the servers can
        // settle further hands before they are stopped.
        EXPECT_GE(stored, here.handsSettled() + there.handsSettled());
    }
    db.close();
    // The handle is dropped before removeDatabase, which would otherwise find the connection still
    // in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("audit");
}

} // namespace
} // namespace quillon::e2e
