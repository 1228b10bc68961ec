#pragma once

#include <QStringList>

#include <optional>
#include <string>

namespace quillon {

// A lobby may hand over the launch line through an inherited descriptor instead of the command
// line, which every local user can read: the single argument "--launch-fd=N" and the line,
// ended by a newline, written to N. The line read from N, or nothing when the arguments are
// not of that form; an unreadable descriptor gives an empty line.
std::optional<std::string> LaunchLineFromDescriptor(const QStringList& arguments);

} // namespace quillon
