#pragma once

#include <string>

namespace quillon {

class Process {
public:
    virtual ~Process() = default;
    // The folder of the program's executable, without a trailing separator.
    virtual std::string programFolder() const = 0;
    // The program's arguments joined by single spaces.
    virtual std::string commandLine() const = 0;
    // True when another instance holds the single-instance lock; otherwise takes it.
    virtual bool anotherInstanceRunning() = 0;
    // Ends the process. Tests record the call instead, so callers return right after it.
    virtual void terminate() = 0;
};

} // namespace quillon
