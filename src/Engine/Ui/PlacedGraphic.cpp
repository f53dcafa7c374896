/*
 * Finds the enabled graphics in the hierarchy and records with each the canvas, clip, alpha and
 * pointer blocking that it inherits. For one canvas, the state is gathered from the ancestors
 * first and then carried down a depth-first walk, which lists parents before the children that
 * cover them. The topmost-first list repeats this for the canvases in drawing order and reverses
 * the whole. The list of draw steps is shared between calls.
 */
#include "Engine/Ui/PlacedGraphic.h"

#include "Engine/Base/RunState.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RectClip.h"

namespace Veltra {
namespace {

RunState<std::vector<DrawStep>> drawSteps;

template <class T>
T* enabledOn(const SceneObject& object)
{
    T* component = object.GetComponent<T>().Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// Takes the object's canvas and group into `state`. False when a disabled canvas hides the object.
bool inherit(const SceneObject& object, PlacedGraphic& state)
{
    if (Canvas* canvas = object.GetComponent<Canvas>().Get()) {
        if (!canvas->IsActiveAndEnabled())
            return false;
        state.Owner = canvas;
        state.Channels = state.Channels | canvas->ExtraChannels();
    }
    if (const auto* group = enabledOn<CanvasGroup>(object)) {
        // A group at 0.5 inside another at 0.5 leaves 0.25.
        state.Alpha *= Clamp01(group->Alpha());
        state.BlocksRaycasts &= group->BlocksRaycasts();
    }
    return true;
}

// Recurses to the root before applying anything, so the nearest canvas is taken last and remains
// the owner.
bool inheritFromAncestors(const SceneObject& object, PlacedGraphic& state)
{
    const SceneObject* parent = object.Parent().Get();
    return !parent || (inheritFromAncestors(*parent, state) && inherit(*parent, state));
}

// `state` is a copy for each object, so what one child inherits or clips does not reach its
// siblings.
void appendTree(const SceneObject& object, const Canvas& drawer, PlacedGraphic state,
                std::vector<PlacedGraphic>& graphics)
{
    if (!object.IsActive() || !inherit(object, state))
        return;
    // A nested canvas that overrides sorting is left out with everything below it, since it draws
    // its own graphics.
    const bool isDrawnApart = state.Owner != &drawer && state.Owner->OverrideSorting();
    if (isDrawnApart)
        return;

    for (const auto& component : object.ComponentsInPlace()) {
        state.Target = dynamic_cast<Graphic*>(component.get());
        if (state.Target && state.Target->IsActiveAndEnabled())
            graphics.push_back(state);
    }
    // Comes after the object's own graphics, so its clip confines only its descendants.
    if (enabledOn<RectClip>(object))
        state.Clip = state.Clip.Intersection(ScreenSpace::BoundsOf(*object.GetTransform(), state.View));
    for (const auto& child : object.ChildrenInPlace())
        appendTree(*child, drawer, state, graphics);
}

} // namespace

bool PlacedGraphic::IsHitAt(Vector2 screenPoint) const
{
    return BlocksRaycasts && Target->RaycastTarget() && Clip.Contains(screenPoint) &&
           ScreenSpace::IsInViewDistance(View, Target->GetTransform()->Position()) &&
           Target->HitTest(screenPoint, View);
}

void CollectGraphicsTopmostFirst(std::vector<PlacedGraphic>& graphics)
{
    graphics.clear();
    CollectDrawSteps(*drawSteps);
    for (const DrawStep& step : *drawSteps)
        if (auto* canvas = dynamic_cast<Canvas*>(step.Target))
            AppendGraphicsOf(*canvas, graphics);
    // Both the canvases and the graphics within each were listed bottom first, so one reversal
    // puts both in order.
    std::ranges::reverse(graphics);
}

void AppendGraphicsOf(Canvas& canvas, std::vector<PlacedGraphic>& graphics)
{
    const Camera* camera = canvas.WorldCamera().Get();
    PlacedGraphic state{.View = camera, .Clip = ScreenSpace::ViewArea(camera)};
    if (inheritFromAncestors(*canvas.Owner(), state))
        appendTree(*canvas.Owner(), canvas, state, graphics);
}

} // namespace Veltra
