/*
 * Parses the command-line options and lays them over the saved settings the window has already
 * loaded, then shows the window and optionally seats at once. An option left out keeps the value
 * the window had.
 */
#include "lobby_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvane");

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption account("account", "Account name.", "name");
    // A file, so the password never shows in the process list.
    const QCommandLineOption passwordFile("password-file", "File holding the password.", "path");
    const QCommandLineOption server("server", "Game server address.", "address");
    const QCommandLineOption port("port", "Game server port.", "port");
    const QCommandLineOption table("table", "Table text.", "text");
    const QCommandLineOption autostart("seat", "Seat at once.");
    const QCommandLineOption quitWithClient("quit-with-client", "Quit when the client ends.");
    const QCommandLineOption noProps("no-props", "Seat without the prop plug-in.");
    parser.addOptions(
        {account, passwordFile, server, port, table, autostart, quitWithClient, noProps});
    parser.process(app);

    // The window is built first because its constructor loads the settings and starts listening,
    // so request() already holds the saved values that the options then override.
    corvane::LobbyWindow window;
    corvane::SeatRequest request = window.request();
    if (parser.isSet(account))
        request.account = parser.value(account);
    if (parser.isSet(passwordFile)) {
        QFile file(parser.value(passwordFile));
        // An unreadable password file silently keeps the loaded password. The file's contents are
        // trimmed, which drops a trailing newline.
        if (file.open(QIODevice::ReadOnly))
            request.password = QString::fromUtf8(file.readAll()).trimmed();
    }
    if (parser.isSet(server))
        request.serverHost = parser.value(server);
    if (parser.isSet(port))
        request.serverPort = parser.value(port).toInt();
    if (parser.isSet(table))
        request.tableText = parser.value(table);
    if (parser.isSet(noProps))
        request.props = false;
    window.setRequest(request);
    window.setQuitWithClient(parser.isSet(quitWithClient));
    window.show();
    // Seating happens after show; if the lobby is not listening, seat only logs that and returns.
    if (parser.isSet(autostart))
        window.seat();
    return QApplication::exec();
}
