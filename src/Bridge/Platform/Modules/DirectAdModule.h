#pragma once

#include "Bridge/Host/PlatformHost.h"

namespace Veltra::Bridge {

/// Play inside an advertisement, as the `PlatformHost` reports it.
class DirectAdModule {
public:
    using Listener = Action<const DirectAdStatusChange&>;

    DirectAdStatus GetDirectAdStatusSync() const { return PlatformHost::Current().GetDirectAdStatus(); }
    void OnDirectAdStatusChange(const Listener& callback) const
    {
        PlatformHost::Current().DirectAdStatusChanged.Add(callback);
    }
    void OffDirectAdStatusChange(const Listener& callback) const
    {
        PlatformHost::Current().DirectAdStatusChanged.Remove(callback);
    }

    /// The value of one of the host's experiments. The app has none.
    std::string GetExptValue(const std::string& /*key*/) const { return ""; }
};

} // namespace Veltra::Bridge
