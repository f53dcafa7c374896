/*
 * Converts world, component and pointer positions into the local plane of a page's canvas, and
 * places pictures there. The conversions and `AddImage` go through the same `plane`, so a point
 * from one fits the other. `SortAbove` also serves callers that bring their own canvas.
 */
#include "HexMeld/Board/CanvasOverlay.h"

#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::HexMeld {

Vector2 CanvasOverlay::PointOf(Vector3 world) const
{
    return Vector2(plane()->GetTransform()->InverseTransformPoint(world));
}

Vector2 CanvasOverlay::PointOf(const Component& component) const
{
    return PointOf(component.GetTransform()->Position());
}

Vector2 CanvasOverlay::PointOf(const PointerEvent& pointer) const
{
    return ScreenSpace::ToLocal(*plane()->GetTransform(), pointer.Position, pointer.PressCamera.Get());
}

Ref<Image> CanvasOverlay::AddImage(std::string name, std::shared_ptr<Sprite> sprite, Vector2 point,
                                   int32_t sortingOffset) const
{
    const Ref<SceneObject> parent = plane();
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetLayer(parent->Layer());
    object->GetTransform()->SetAnchoredPosition(point);
    // The picture needs a canvas of its own, since the sorting order is set per canvas.
    SortAbove(*object->AddComponent<Canvas>(), Canvas::Of(*parent), sortingOffset);

    const Ref<Image> image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // Must follow `SetSprite`, as the native size comes from the sprite.
    image->SetNativeSize();
    return image;
}

void CanvasOverlay::SortAbove(Canvas& canvas, const Ref<Canvas>& base, int32_t sortingOffset)
{
    canvas.SetOverrideSorting(true);
    // A base at order 10 with an offset of 3 gives 13; without a base the offset itself is the
    // order.
    canvas.SetSortingOrder((base ? base->SortingOrder() : 0) + sortingOffset);
    if (base)
        canvas.SetSortingLayerName(base->SortingLayerName());
}

Ref<SceneObject> CanvasOverlay::plane() const
{
    // Looked up at each call, so a host that moves to another canvas is followed.
    const Ref<Canvas> canvas = Canvas::Of(*_host.Owner());
    return canvas ? canvas->Owner() : _host.Owner();
}

} // namespace Veltra::HexMeld
