#pragma once

#include "HOT/Fly/FlyContext.h"

namespace Veltra::HOT {

/// Supplies the items of a batch, and takes them back when it is over.
struct IFlySpawner {
    virtual ~IFlySpawner() = default;
    virtual FlyItems Spawn(const Ref<SceneObject>& parent, Vector3 startPos, std::optional<Vector3> originScale) = 0;
    virtual void Recycle(const FlyItems& items) = 0;
};

/// Flies objects that are there already, and leaves them where they land.
class ExistingObjectsSpawner : public IFlySpawner {
public:
    explicit ExistingObjectsSpawner(FlyItems items = {}) : _items(std::move(items)) {}

    FlyItems Spawn(const Ref<SceneObject>&, Vector3, std::optional<Vector3>) override
    {
        std::erase_if(_items, [](const Ref<SceneObject>& item) { return !item; });
        return _items;
    }

    void Recycle(const FlyItems&) override {}

private:
    FlyItems _items;
};

} // namespace Veltra::HOT
