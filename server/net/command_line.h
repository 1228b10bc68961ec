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
    DatabaseLocation database;
    int botTables = 0;
    EngineOptions engine;
};

// nullopt after printing the reason on stderr.
std::optional<ServerOptions> ParseCommandLine(const QStringList& arguments);

} // namespace quillon::server
