/*
 * Pins the caller by reading its allowed cores, choosing one and setting a mask of that core
 * alone.
 */
#include "OneCore.h"

#include "Engine/Base/Errors.h"

#include <sched.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Veltra::Bench {

int KeepToOneCore()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw IoError(std::string("Cannot read the cores that bench may use: ") + std::strerror(errno));
    // The current core is preferred. If it is unknown or outside the mask, the lowest allowed one
    // serves: 2 for a mask of 2 and 3.
    int core = sched_getcpu();
    if (core < 0 || !CPU_ISSET(core, &allowed)) {
        core = 0;
        while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed))
            ++core;
    }

    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        throw IoError(std::string("Cannot keep bench to one core: ") + std::strerror(errno));
    return core;
}

} // namespace Veltra::Bench
