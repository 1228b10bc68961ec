#pragma once

#include "platform/process.h"

#include <optional>
#include <string>

namespace quillon {

class QtProcess : public Process {
public:
    QtProcess() = default;
    QtProcess(const QtProcess&) = delete;
    QtProcess& operator=(const QtProcess&) = delete;

    std::string programFolder() const override;
    std::string commandLine() const override;
    bool anotherInstanceRunning() override;
    [[noreturn]] void terminate() override;

private:
    // Read once: a descriptor handed over by the lobby can be read only once.
    mutable std::optional<std::string> m_launchLine;
    // Never closed: the lock lasts as long as the process, and the OS drops it.
    int m_lockFd = -1;
};

} // namespace quillon
