#pragma once

#include "engine/table_context.h"
#include "store/database.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillon::server {

struct ServerOptions {
    QHostAddress listen{QHostAddress::LocalHost};
    quint16 port = 5000;
    QString accountsPath;
    // The folder of pages the server serves itself, and on which port; empty serves none.
    QString pagesFolder;
    quint16 pagePort = 0;
    // The corner page: a page of that folder or a whole http(s) address.
    QString cornerPage;
    DatabaseLocation database;
    int botTables = 0;
    EngineOptions engine;
};

// nullopt after printing the reason on stderr.
std::optional<ServerOptions> ParseCommandLine(const QStringList& arguments);

} // namespace quillon::server
