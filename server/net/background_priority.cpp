#include "net/background_priority.h"

#include <sys/resource.h>

namespace quillon::server {

void RunAtBackgroundPriority() {
    // A pool thread serves many jobs; once is enough.
    thread_local bool lowered = false;
    if (lowered) {
        return;
    }
    lowered = true;
    // On Linux these apply to the calling thread only. A thread already lower stays there.
    if (::getpriority(PRIO_PROCESS, 0) < kBackgroundNiceness) {
        ::setpriority(PRIO_PROCESS, 0, kBackgroundNiceness);
    }
}

} // namespace quillon::server
