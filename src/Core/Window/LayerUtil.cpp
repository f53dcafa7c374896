/*
 * Moves an object, with the renderers and canvases below it, to another sorting layer and order,
 * and can put them back. The first change stores the old state in an `ObjLayerInfoCache` on the
 * object and on each child's object; later changes find these records and keep them, so a reset
 * returns to the state before the first change. The reset restores from the records and then
 * destroys them, which makes the next change a first one again.
 */
#include "Core/Window/LayerUtil.h"

#include "Core/Window/WindowComponentUtil.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::Core::LayerUtil {
namespace {

void record(ObjLayerInfoCache& cache, const Drawable& drawable)
{
    cache.sortingLayerName = drawable.SortingLayerName();
    cache.sortingOrder = drawable.SortingOrder();
}

void restore(const ObjLayerInfoCache& cache, Drawable& drawable)
{
    drawable.SetSortingLayerName(cache.sortingLayerName);
    drawable.SetSortingOrder(cache.sortingOrder);
}

/// Renderers first, then the canvases that are not on `obj` itself.
std::vector<Ref<Drawable>> drawablesUnder(const Ref<SceneObject>& obj)
{
    const auto renderers = obj->GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    std::vector<Ref<Drawable>> all(renderers.begin(), renderers.end());
    for (const auto& canvas : obj->GetComponentsInChildren<Canvas>(Search::IncludeInactive))
        if (canvas->Owner() != obj)
            all.emplace_back(canvas);
    return all;
}

// Null for a renderer, so that a raycaster is handled only through the canvas beside it.
Ref<Raycaster> raycasterOf(const Ref<Drawable>& drawable)
{
    return drawable.As<Canvas>() ? drawable->Owner()->GetComponent<Raycaster>() : nullptr;
}

/// Records the object and gives it a canvas. Answers the order that its children's distances are measured from.
int32_t recordFirstChange(const Ref<SceneObject>& obj, const WindowBase* window, int32_t baseOrder)
{
    const auto cache = obj->AddComponent<ObjLayerInfoCache>();
    const auto ownCanvas = obj->GetComponent<Canvas>();
    // These two flags tell `putBack` whether to restore a component or to destroy one that the
    // change has added.
    cache->hasCanvas = static_cast<bool>(ownCanvas);
    cache->hasRaycast = static_cast<bool>(obj->GetComponent<Raycaster>());
    if (ownCanvas) {
        record(*cache, *ownCanvas);
        // With an old order of 5 and a new one of 100, the children shift by 95, so a child at 7
        // goes to 102 and stays 2 above.
        return cache->sortingOrder;
    }

    // Without a canvas of its own, the object takes the order of the nearest canvas above as its
    // base. If that canvas is the window's own, or there is none, the base passed in stays.
    const auto above = obj->GetComponentInParent<Canvas>();
    if (above && (!window || above->Owner() != window->GetSceneObject()))
        baseOrder = cache->sortingOrder = above->SortingOrder();
    obj->AddComponent<Canvas>()->SetOverrideSorting(true);
    return baseOrder;
}

void liftChild(const Ref<Drawable>& child, const std::string& sortingLayerName, int32_t shift, bool disableRayCast)
{
    const auto raycaster = raycasterOf(child);
    auto cache = child->Owner()->GetComponent<ObjLayerInfoCache>();
    if (!cache) {
        cache = child->Owner()->AddComponent<ObjLayerInfoCache>();
        record(*cache, *child);
        // Looked up on the object and not through `raycasterOf`, because a renderer and a canvas
        // on one object share a record. Renderers come first, and for them `raycasterOf` answers
        // null, so the canvas's raycaster would go unrecorded.
        const auto onObject = child->Owner()->GetComponent<Raycaster>();
        // For a child the flag means that the raycaster was enabled; for the changed object itself
        // it means that there was one.
        cache->hasRaycast = onObject && onObject->IsEnabled();
    }
    child->SetSortingLayerName(sortingLayerName);
    // Counted from the recorded order, not the present one, so that repeated changes do not add
    // up.
    child->SetSortingOrder(cache->sortingOrder + shift);
    if (raycaster && disableRayCast)
        raycaster->SetEnabled(false);
}

void lift(const Ref<SceneObject>& obj, const std::string& sortingLayerName, int32_t sortingOrder, bool disableRayCast)
{
    const auto window = WindowComponentUtil::GetParentWindow(obj);
    int32_t baseOrder = window ? window->SortingOrderBase() : 0;
    if (!obj->GetComponent<ObjLayerInfoCache>())
        baseOrder = recordFirstChange(obj, window.get(), baseOrder);

    const auto canvas = obj->GetComponent<Canvas>();
    // An object recorded earlier as the child of another change may carry only a renderer, and is
    // then left as it is.
    if (!canvas)
        return;
    canvas->SetSortingLayerName(sortingLayerName);
    canvas->SetSortingOrder(sortingOrder);

    const auto raycaster = obj->GetComponent<Raycaster>();
    if (raycaster && disableRayCast)
        raycaster->SetEnabled(false);
    else if (!raycaster && !disableRayCast)
        obj->AddComponent<Raycaster>();

    for (const Ref<Drawable>& child : drawablesUnder(obj))
        liftChild(child, sortingLayerName, sortingOrder - baseOrder, disableRayCast);
}

void putBack(const Ref<SceneObject>& obj, ObjLayerInfoCache& ownCache)
{
    // Components that were there before are restored, and added ones are destroyed in the reverse
    // order of their adding.
    if (const auto raycaster = obj->GetComponent<Raycaster>())
        ownCache.hasRaycast ? raycaster->SetEnabled(true) : raycaster->DestroyNow();
    if (const auto canvas = obj->GetComponent<Canvas>())
        ownCache.hasCanvas ? restore(ownCache, *canvas) : canvas->DestroyNow();
    ownCache.DestroyNow();

    // The caches go only afterwards, since a renderer and a canvas on one object share theirs.
    std::vector<Ref<ObjLayerInfoCache>> used;
    for (const Ref<Drawable>& child : drawablesUnder(obj)) {
        const auto cache = child->Owner()->GetComponent<ObjLayerInfoCache>();
        // A child without a record joined after the last change, so there is nothing to restore.
        if (!cache)
            continue;
        restore(*cache, *child);
        if (const auto raycaster = raycasterOf(child))
            raycaster->SetEnabled(cache->hasRaycast);
        used.push_back(cache);
    }
    // One record can be listed twice, for a renderer and a canvas on the same object; the check
    // passes over it once it is destroyed.
    for (const auto& cache : used)
        if (cache)
            cache->DestroyNow();

    if (const auto window = WindowComponentUtil::GetParentWindow(obj))
        window->MarkChildrenSortingOrderDirty();
}

} // namespace

VELTRA_REGISTER(ObjLayerInfoCache)

void ChangeObjLayer(const Ref<SceneObject>& obj, const std::string& sortingLayerName, int32_t sortingOrder,
                    bool disableRayCast)
{
    // A failure ends in a warning and does not reach the caller, but the steps taken before it
    // stay in effect.
    try {
        if (obj)
            lift(obj, sortingLayerName, sortingOrder, disableRayCast);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[LayerUtil] ChangeObjLayer skipped: ") + error.what());
    }
}

void ResetObjLayer(const Ref<SceneObject>& obj)
{
    try {
        // An object without a record has not been changed, so resetting it, or resetting twice,
        // does nothing.
        if (const auto cache = obj ? obj->GetComponent<ObjLayerInfoCache>() : nullptr)
            putBack(obj, *cache);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[LayerUtil] ResetObjLayer skipped: ") + error.what());
    }
}

} // namespace Veltra::Core::LayerUtil
