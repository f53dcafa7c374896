#pragma once

#include "Engine/Scene/SceneObject.h"

/// Lifts an object out of its window's drawing order for a while, as a tutorial does with the button to press.
/// Both operations ignore a missing object, and turn an error into a warning.
namespace Veltra::Core::LayerUtil {

/// Its canvases and renderers keep their distances from it. While it is lifted, its window does not sort them.
void ChangeObjLayer(const Ref<SceneObject>& obj, const std::string& sortingLayerName, int32_t sortingOrder,
                    bool disableRayCast = false);

/// Puts everything back as it was before the first change.
void ResetObjLayer(const Ref<SceneObject>& obj);

/// Marks a lifted object, and records what it was like.
struct ObjLayerInfoCache : Component {
    bool hasCanvas = false;
    std::string sortingLayerName;
    int32_t sortingOrder = 0;
    /// The lifted object had a raycaster; a canvas below it had an enabled one.
    bool hasRaycast = false;

    VELTRA_COMPONENT(ObjLayerInfoCache, Component, hasCanvas, sortingLayerName, sortingOrder, hasRaycast)
};

} // namespace Veltra::Core::LayerUtil
