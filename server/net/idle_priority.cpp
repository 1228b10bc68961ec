#include "net/idle_priority.h"

#include <sched.h>
#include <sys/resource.h>

namespace quillon::server {

void RunAtIdlePriority() {
    // A pool thread serves many jobs; once is enough.
    thread_local bool lowered = false;
    if (lowered) {
        return;
    }
    lowered = true;
    // On Linux both calls apply to the calling thread only.
    const sched_param parameters{};
    if (::sched_setscheduler(0, SCHED_IDLE, &parameters) != 0) {
        ::setpriority(PRIO_PROCESS, 0, 19);
    }
}

} // namespace quillon::server
