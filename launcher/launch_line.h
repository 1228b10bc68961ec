#pragma once

#include <QString>

namespace corvane {

// What the lobby knows about a seat: everything the client's fifteen fields carry.
struct SeatRequest {
    QString account;
    QString password;
    QString serverHost;
    int serverPort = 5000;
    QString tableText;
    bool useProxy = false;
    QString proxyHost;
    int proxyPort = 1080;
    QString proxyUser;
    QString proxyPassword;
    bool customLobby = false;
    QString lobbyTitle;
    QString windowCaption;
    bool props = true;
};

// The client's command line: fifteen fields, each ending with "$". Empty when a field holds a
// "$", which would shift every field after it.
QString LaunchLine(const SeatRequest& request);

} // namespace corvane
