/*
 * Finds what lies under a screen point by going through the graphics of all canvases from the top
 * down. A graphic takes the pointer if it is hit and its nearest canvas has an enabled raycaster;
 * otherwise the search goes on beneath it. Each query refills one shared list.
 */
#include "Engine/Ui/Raycaster.h"

#include "Engine/Base/RunState.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/PlacedGraphic.h"

namespace Veltra {
namespace {

/// Kept between raycasts for its capacity.
RunState<std::vector<PlacedGraphic>> graphics;

bool takesPointerAt(const PlacedGraphic& graphic, Vector2 screenPoint)
{
    if (!graphic.IsHitAt(screenPoint))
        return false;
    const Ref<Raycaster> raycaster = graphic.Owner->Owner()->GetComponent<Raycaster>();
    return raycaster && raycaster->IsActiveAndEnabled();
}

RaycastHit hitOn(const PlacedGraphic& graphic)
{
    return {graphic.Target->Owner(), graphic.Owner->WorldCamera()};
}

} // namespace

VELTRA_REGISTER(Raycaster)

void Raycaster::AllAt(Vector2 screenPoint, std::vector<RaycastHit>& hits)
{
    hits.clear();
    CollectGraphicsTopmostFirst(*graphics);
    for (const PlacedGraphic& graphic : *graphics)
        if (takesPointerAt(graphic, screenPoint))
            hits.push_back(hitOn(graphic));
}

RaycastHit Raycaster::TopmostAt(Vector2 screenPoint)
{
    CollectGraphicsTopmostFirst(*graphics);
    for (const PlacedGraphic& graphic : *graphics)
        if (takesPointerAt(graphic, screenPoint))
            return hitOn(graphic);
    return {};
}

Vector2 Raycaster::CenterOf(const SceneObject& object)
{
    const Ref<Canvas> canvas = Canvas::Of(object);
    // An object without a canvas is measured as in the overlay, with no camera.
    return ScreenSpace::BoundsOf(*object.GetTransform(), canvas ? canvas->WorldCamera().Get() : nullptr).Center();
}

bool Raycaster::CanReach(const Ref<SceneObject>& object)
{
    if (!object)
        return false;
    // A hit on a child counts, while another object covering the centre makes the answer false,
    // even if the rest is free.
    const Ref<SceneObject> hit = TopmostAt(CenterOf(*object)).Target;
    return hit && hit->IsUnder(object);
}

} // namespace Veltra
