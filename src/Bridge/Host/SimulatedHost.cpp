#include "Bridge/Host/SimulatedHost.h"

namespace Veltra::Bridge {

void SimulatedHost::AddLaunchQuery(const std::string& key, std::string value)
{
    if (!_launchOptions.query)
        _launchOptions.query = OrderedMap<std::string, std::string>();
    _launchOptions.query->Set(key, std::move(value));
}

void SimulatedHost::LeaveDirectAd()
{
    if (std::exchange(_directAd.IsInDirectGameAd, false))
        DirectAdStatusChanged(DirectAdStatusChange{.IsInDirectGameAd = false});
}

} // namespace Veltra::Bridge
