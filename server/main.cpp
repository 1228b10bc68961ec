#include "engine/accounts.h"
#include "engine/engine.h"
#include "net/command_line.h"
#include "net/log_writer.h"
#include "net/page_server.h"
#include "net/tcp_front.h"
#include "store/account_file_import.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {

std::atomic<bool> g_stopRequested{false};

void RequestStop(int) {
    g_stopRequested = true;
}

constexpr int kSignalPollMs = 100;

// A busy server logs thousands of lines a second: they are gathered and written together at
// most a tenth of a second later, instead of with a system call or two each.
constexpr int kCloseGraceMs = 300;

} // namespace

int main(int argc, char* argv[]) {
    using namespace quillon::server;
    QCoreApplication app(argc, argv);
    const auto options = ParseCommandLine(QCoreApplication::arguments());
    if (!options) {
        return 2;
    }
    std::unique_ptr<PageServer> pages;
    if (!options->pagesFolder.isEmpty()) {
        pages = std::make_unique<PageServer>(QDir(options->pagesFolder));
        if (!pages->listen(options->listen, options->pagePort)) {
            std::cerr << "cannot serve pages on port " << options->pagePort << '\n';
            return 1;
        }
        std::cerr << "pages on " << pages->addressOf({}).toStdString() << std::endl;
    }
    EngineOptions engineOptions = options->engine;
    if (!options->cornerPage.isEmpty()) {
        const auto corner = CornerPageAddress(options->cornerPage, pages.get());
        if (!corner) {
            std::cerr << "invalid --corner-page (a page of --pages or an http(s) address of at "
                         "most 100 bytes)\n";
            return 2;
        }
        engineOptions.cornerPage = *corner;
    }
    AccountStore accounts(options->database);
    if (!accounts.isOpen()) {
        std::cerr << "cannot open the account database: " << accounts.error() << '\n';
        return 1;
    }
    const auto imported = ImportAccountFile(accounts, options->accountsPath.toStdString());
    if (!imported) {
        std::cerr << "cannot bring the account file into the database\n";
        return 1;
    }
    if (*imported > 0) {
        std::cerr << "brought " << *imported << " accounts from "
                  << options->accountsPath.toStdString() << " into the database" << std::endl;
    }
    // The network front tells of a hand only once it is stored.
    accounts.holdCommits();
    LogWriter log(stderr);
    Engine engine(engineOptions, accounts, [&log](const std::string& line) { log.add(line); });
    TcpFront front(engine);
    for (int table = 0; table < options->botTables; ++table) {
        engine.addBotTable(0);
    }
    if (!front.listen(options->listen, options->port)) {
        std::cerr << "cannot listen on " << options->listen.toString().toStdString() << ':'
                  << options->port << '\n';
        return 1;
    }
    std::cerr << "listening on " << options->listen.toString().toStdString() << ':' << front.port()
              << std::endl;

    // A signal handler may only set a flag; the event loop looks at it.
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, [&front, &log] {
        log.flush();
        if (g_stopRequested) {
            g_stopRequested = false;
            front.shutdown(QStringLiteral("服务器维护，请稍后再来"));
            // A moment for the closing sockets to send what they hold.
            QTimer::singleShot(kCloseGraceMs, QCoreApplication::instance(),
                               &QCoreApplication::quit);
        }
    });
    signalPoll.start(kSignalPollMs);
    return QCoreApplication::exec();
}
