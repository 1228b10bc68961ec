#pragma once

namespace quillon::server {

// Lets the calling thread run only when no other thread of the machine wants the core, so that
// work which may wait (hashing passwords) never delays the event loop. Best effort: where the
// system refuses, the thread keeps its priority.
void RunAtIdlePriority();

} // namespace quillon::server
