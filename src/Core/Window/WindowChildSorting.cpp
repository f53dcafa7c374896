/*
 * Places the renderers and nested canvases below a window's root relative to the window's order.
 * The first pass over a child stores its bias in a cache component on the child itself; later
 * passes add that bias to the new base, so repeated passes do not add up. Objects that carry
 * `LayerUtil::ObjLayerInfoCache` keep their order. An object that moves under another window
 * requests a new pass through that window's dirty flag.
 */
#include "Core/Window/WindowChildSorting.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Window/LayerUtil.h"
#include "Core/Window/WindowComponentUtil.h"
#include "Engine/Render/ObjectLayer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::Core {
namespace {

/// The child's distance from the window's order, as the pass first found it.
struct WindowChildSortingOrderCache : Component {
    int32_t bias = 0;

    VELTRA_COMPONENT(WindowChildSortingOrderCache, Component, bias)
};

void sortChild(Drawable& child, const std::string& sortingLayerName, int32_t baseOrder)
{
    const Ref<SceneObject>& object = child.Owner();
    auto cache = object->GetComponent<WindowChildSortingOrderCache>();
    if (!cache) {
        // The customizer is read on the first pass alone; changing its `SortingOrder` once the
        // cache exists has no effect.
        const auto customizer = object->GetComponent<WindowChildRendererCustomizer>();
        cache = object->AddComponent<WindowChildSortingOrderCache>();
        cache->bias = customizer ? customizer->SortingOrder : child.SortingOrder();
        child.SetSortingLayerName(sortingLayerName);
    }
    // With a bias of 3, a base of 10 gives 13, and a later base of 110 gives 113.
    child.SetSortingOrder(baseOrder + cache->bias);
}

bool isLifted(const Drawable& child)
{
    return static_cast<bool>(child.Owner()->GetComponent<LayerUtil::ObjLayerInfoCache>());
}

} // namespace

VELTRA_REGISTER(WindowChildSortingOrderCache)
VELTRA_REGISTER(WindowChildRendererCustomizer)
VELTRA_REGISTER(WindowChildSortingOrderAutoUpdate)

void SortWindowChildren(const Ref<SceneObject>& root, const std::string& sortingLayerName, int32_t baseOrder)
{
    // Inactive objects are included here and below, so that one activated later is already
    // prepared.
    for (const auto& transform : root->GetComponentsInChildren<Transform>(Search::IncludeInactive))
        transform->Owner()->SetLayer(ObjectLayer::UI);

    for (const auto& renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        if (!isLifted(*renderer))
            sortChild(*renderer, sortingLayerName, baseOrder);

    for (const auto& canvas : root->GetComponentsInChildren<Canvas>(Search::IncludeInactive)) {
        // Sorting the root's own canvas would take its current order as a bias and add it to the
        // base again.
        if (canvas->Owner() == root || isLifted(*canvas))
            continue;
        SceneObjectExtension::GetOrAddComponent<Raycaster>(canvas->Owner());
        sortChild(*canvas, sortingLayerName, baseOrder);
    }
}

void WindowChildSortingOrderAutoUpdate::followWindow()
{
    const auto binding = Owner()->GetComponentInParent<WindowBindComponent>();
    // A move within the same window, or to a place with no window above, requests nothing.
    if (!binding || binding->window() == window())
        return;
    _window = binding->window();
    if (binding->window() && Owner()->GetComponentInChildren<Drawable>(Search::IncludeInactive))
        binding->window()->MarkChildrenSortingOrderDirty();
}

} // namespace Veltra::Core
