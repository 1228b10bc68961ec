#pragma once

namespace quillon::server {

// Lowers the calling thread below the event loop, so that work which may wait (hashing
// passwords) gives the core up whenever the event loop wakes. Best effort: where the system
// refuses, the thread keeps its priority.
void RunAtBackgroundPriority();

// The niceness of such threads. Not the lowest there is: at the lowest (or SCHED_IDLE), a
// machine busy with other work left a burst of logins almost no time at all.
inline constexpr int kBackgroundNiceness = 10;

} // namespace quillon::server
