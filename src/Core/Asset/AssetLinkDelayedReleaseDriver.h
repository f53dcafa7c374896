#pragma once

#include "Core/Asset/AssetLink.h"

namespace Veltra::Core {

/// Sits on the persistent host and releases the handles whose delay has run out.
class AssetLinkDelayedReleaseDriver final : public Component {
    void OnUpdate() override { AssetLink::TickPendingReleases(); }
};

} // namespace Veltra::Core
