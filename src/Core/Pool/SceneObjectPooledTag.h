#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra::Core {

/// On every copy that `PoolSystem` makes: names the pool that it goes back to.
class SceneObjectPooledTag : public Component {
public:
    const std::string& PoolKey() const { return _poolKey; }
    void SetPoolKey(std::string poolKey) { _poolKey = std::move(poolKey); }

private:
    std::string _poolKey;

    VELTRA_COMPONENT(SceneObjectPooledTag, Component, _poolKey)
};

} // namespace Veltra::Core
