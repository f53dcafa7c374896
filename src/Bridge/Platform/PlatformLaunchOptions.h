#pragma once

#include "Engine/Base/OrderedMap.h"
#include <optional>
#include <string>

namespace Veltra::Bridge {

/// How the host started the game.
struct PlatformLaunchOptions {
    std::string scene;
    std::optional<OrderedMap<std::string, std::string>> query;

    std::string ToString() const;
};

} // namespace Veltra::Bridge
