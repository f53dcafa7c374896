#pragma once

#include "Engine/Base/Delegate.h"
#include <cstdint>
#include <string>

namespace Veltra::Bridge {

/// Shortcuts and feeds of a mini-game host. The app answers false at once.
class MiniAppModule {
public:
    void AddShortCut(const Action<bool>& callback) const { callback.CallIfSet(false); }
    void CheckShortCut(const Action<bool>& callback) const { callback.CallIfSet(false); }
    void NavigateToScene(const Action<bool>& callback) const { callback.CallIfSet(false); }

    void RequestFeedSubscribe(int32_t /*scene*/, const std::string& /*contentIDs*/, const Action<bool>& callback) const
    {
        callback.CallIfSet(false);
    }

    /// The app never calls back.
    void ReportScene(int32_t /*sceneId*/, float /*costTime*/, const Action<bool>& /*callback*/) const {}
};

} // namespace Veltra::Bridge
