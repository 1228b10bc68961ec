/*
 * Turns the server's arguments into ServerOptions. A QCommandLineParser declares every option with
 * its default, and each numeric option is read through Number and checked against its range. The
 * values then go into the engine, database and page settings. Any error prints its reason on
 * stderr and returns nullopt, and so does --help after printing the help text, so the caller
 * cannot tell help from failure by the result alone. Seconds given for the idle and ready timeouts
 * are stored as milliseconds.
 */
#include "net/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <random>

namespace quillon::server {

namespace {

// Keeps the option only if it parses as a whole number within the inclusive bounds: Number(parser,
// "port", 0, 65535) accepts 0 and 65535 but refuses 65536. Every option read through here has a
// default, so there is always a value to parse.
std::optional<long long> Number(const QCommandLineParser& parser, const QString& name,
                                long long low, long long high) {
    bool ok = false;
    const long long value = parser.value(name).toLongLong(&ok);
    if (!ok || value < low || value > high) {
        std::cerr << "invalid --" << name.toStdString() << '\n';
        return std::nullopt;
    }
    return value;
}

// accounts.txt -> accounts.db in the same folder.
QString DatabaseBeside(const QString& accountFile) {
    // completeBaseName drops only the last suffix, so data/accounts.v1.txt becomes
    // data/accounts.v1.db.
    const QFileInfo file(accountFile);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".db"));
}

} // namespace

std::optional<ServerOptions> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"listen", "Address to listen on.", "ADDR", "127.0.0.1"},
        {"port", "TCP port.", "N", "5000"},
        {"seed", "Seed of the shuffles (random when absent).", "N"},
        {"turn-time", "Seconds a player has per turn.", "S", "20"},
        {"bot-delay", "Milliseconds before a bot acts or sits down.", "MS", "2000"},
        {"fast", "Bots act without waiting."},
        {"bots", "Most bots per table; 0 waits for people.", "N", "3"},
        {"accounts", "Account file of earlier versions, brought into a new database.", "PATH",
         "accounts.txt"},
        {"database", "SQLite database (default: beside the account file, ending in .db).", "PATH"},
        {"database-url",
         "PostgreSQL shared by several servers, postgresql://user@host:port/name; the password "
         "comes from PGPASSWORD.",
         "URL"},
        {"bot-tables", "Tables of four bots that play by themselves.", "N", "0"},
        {"new-accounts", "New accounts one address may make per hour.", "N", "20"},
        {"idle-timeout", "Seconds of silence before a connection is dropped.", "S", "120"},
        {"ready-timeout", "Seconds a person may take to get ready before the seat is freed.", "S",
         "90"},
        {"props", "Play the prop game: items and treasure chests."},
        {"random-seats", "Draw the seats anew between hands."},
        {"pages", "Serve the pages of this folder over HTTP.", "DIR"},
        {"page-port", "TCP port of the pages (0 picks a free one).", "N", "0"},
        {"corner-page", "Page for the players' corner panel: a file of --pages or a URL.", "PAGE"},
    });
    if (!parser.parse(arguments)) {
        std::cerr << parser.errorText().toStdString() << '\n';
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        std::cout << parser.helpText().toStdString();
        return std::nullopt;
    }
    ServerOptions options;
    // setAddress takes only a literal IP address, so a host name given to --listen is refused
    // here.
    if (!options.listen.setAddress(parser.value("listen"))) {
        std::cerr << "invalid --listen\n";
        return std::nullopt;
    }
    // All nine numbers are read before any is checked, so each invalid option prints its own line
    // before the single return.
    const auto port = Number(parser, "port", 0, 65535);
    const auto turn = Number(parser, "turn-time", 2, 255);
    const auto delay = Number(parser, "bot-delay", 0, 600000);
    const auto bots = Number(parser, "bots", 0, 3);
    const auto idle = Number(parser, "idle-timeout", 1, 86400);
    const auto pagePort = Number(parser, "page-port", 0, 65535);
    const auto readyTimeout = Number(parser, "ready-timeout", 1, 86400);
    const auto botTables = Number(parser, "bot-tables", 0, 100000);
    const auto newAccounts = Number(parser, "new-accounts", 0, 1000000);
    if (!port || !turn || !delay || !bots || !idle || !pagePort || !botTables || !newAccounts ||
        !readyTimeout) {
        return std::nullopt;
    }
    options.port = static_cast<quint16>(*port);
    options.accountsPath = parser.value("accounts");
    // An explicit --database wins. Otherwise the SQLite file follows --accounts, and accounts.txt
    // gives accounts.db. The PostgreSQL address is copied either way and is empty when absent.
    options.database.sqlitePath = parser.isSet("database")
                                      ? parser.value("database").toStdString()
                                      : DatabaseBeside(options.accountsPath).toStdString();
    options.database.postgresUrl = parser.value("database-url").toStdString();
    options.botTables = static_cast<int>(*botTables);
    options.engine.newAccountsPerAddress = static_cast<int>(*newAccounts);
    options.engine.turnSeconds = static_cast<int>(*turn);
    options.engine.botDelay = *delay;
    options.engine.fast = parser.isSet("fast");
    options.engine.props = parser.isSet("props");
    options.engine.maxBots = static_cast<int>(*bots);
    // Stored in milliseconds: --idle-timeout 120 gives 120000. The 86400 bound keeps the product,
    // at most 86400000, within a 32-bit int.
    options.engine.idleTimeout = *idle * 1000;
    options.engine.randomSeats = parser.isSet("random-seats");
    options.pagesFolder = parser.value("pages");
    options.pagePort = static_cast<quint16>(*pagePort);
    options.cornerPage = parser.value("corner-page");
    options.engine.readyTimeout = *readyTimeout * 1000;
    if (parser.isSet("seed")) {
        bool ok = false;
        // Unlike the other numbers, the seed has no range check; only a value toULongLong cannot
        // parse is refused.
        options.engine.seed = parser.value("seed").toULongLong(&ok);
        if (!ok) {
            std::cerr << "invalid --seed\n";
            return std::nullopt;
        }
    } else {
        // Without --seed, each run draws its seed from std::random_device.
        options.engine.seed = std::random_device{}();
    }
    return options;
}

} // namespace quillon::server
