#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Veltra::HexMeld {

/// The plane in which pictures float over a page: that of the nearest canvas at or above a component, or the
/// component's own when there is none. Its points serve as the anchored positions of those pictures.
class CanvasOverlay {
public:
    /// For a member of `host`.
    explicit CanvasOverlay(const Component& host) : _host(host) {}

    Vector2 PointOf(Vector3 world) const;
    Vector2 PointOf(const Component& component) const;
    Vector2 PointOf(const PointerEvent& pointer) const;

    /// A picture at its native size, which pointers pass through, drawn `sortingOffset` above the canvas. It is a
    /// child of the canvas, and so goes with the page.
    Ref<Image> AddImage(std::string name, std::shared_ptr<Sprite> sprite, Vector2 point, int32_t sortingOffset) const;

    /// Draws `canvas` that far above `base`, which may be none.
    static void SortAbove(Canvas& canvas, const Ref<Canvas>& base, int32_t sortingOffset);

private:
    Ref<SceneObject> plane() const;

    const Component& _host;
};

} // namespace Veltra::HexMeld
