#include "Core/Logger/VLogger.h"
#include "Engine/Modules/Module.h"

namespace HotUpdate {

/// Where the launcher hands over, after the first launch and after every re-launch.
class HotUpdateEntry {
public:
    static void Run() { VLOG_INFO("[Sample] running"); }
};

} // namespace HotUpdate

VELTRA_MODULE(HotUpdate, VELTRA_STATIC_METHOD(HotUpdate::HotUpdateEntry, Run));
