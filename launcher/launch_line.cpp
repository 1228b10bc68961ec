/*
 * Joins a seat request's fields, in the client's fixed order, into one line where every field ends
 * with "$". Booleans become digit flags, ports become decimal text, and the last field is always
 * "0".
 */
#include "launch_line.h"

#include <QStringList>

namespace corvane {

QString LaunchLine(const SeatRequest& r) {
    const QStringList fields{r.account,
                             r.password,
                             r.serverHost,
                             QString::number(r.serverPort),
                             r.tableText,
                             r.useProxy ? "5" : "0",
                             r.proxyHost,
                             QString::number(r.proxyPort),
                             r.proxyUser,
                             r.proxyPassword,
                             r.customLobby ? "1" : "0",
                             r.lobbyTitle,
                             r.windowCaption,
                             r.props ? "1" : "0",
                             "0"};
    QString line;
    for (const QString& field : fields) {
        // A single "$" in any field rejects the whole request with an empty string. A request
        // whose fields are all empty still yields a non-empty line of fifteen "$" characters.
        if (field.contains('$'))
            return {};
        line += field + '$';
    }
    return line;
}

} // namespace corvane
