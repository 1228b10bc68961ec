#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

namespace quillon::server {

// A statement prepared on first use and kept with its connection, so that a statement run for
// every settled hand is not parsed again each time. Its owner must go before the connection.
class PreparedQuery {
public:
    explicit PreparedQuery(QString statement) : m_statement(std::move(statement)) {}

    // The query, ready for its values; prepared again after a failed preparation.
    QSqlQuery& get(const QSqlDatabase& connection) {
        if (!m_prepared) {
            m_query.emplace(connection);
            m_prepared = m_query->prepare(m_statement);
        }
        return *m_query;
    }

private:
    QString m_statement;
    std::optional<QSqlQuery> m_query;
    bool m_prepared = false;
};

} // namespace quillon::server
