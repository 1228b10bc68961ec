#pragma once

#include <QProcess>
#include <QString>

namespace corvane {

// Starts the client with the single argument "--launch-fd=N" and hands it the launch line,
// ended by a newline, through the inherited descriptor N: a command line is readable by every
// local user, and the line carries the passwords. False, with the reason, when it cannot.
bool StartWithLaunchLine(QProcess& client, const QString& program, const QString& line,
                         QString& error);

} // namespace corvane
