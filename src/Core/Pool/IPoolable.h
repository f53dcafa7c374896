#pragma once

namespace Veltra::Core {

/// For a pooled plain object, or a component on a pooled scene object itself (not on its children), that wants to
/// know when it leaves its pool and when it goes back.
class IPoolable {
public:
    virtual void OnGetFromPool() = 0;
    virtual void OnReturnToPool() = 0;

    virtual ~IPoolable() = default;
};

} // namespace Veltra::Core
