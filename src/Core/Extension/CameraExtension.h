#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::Core::CameraExtension {

/// The camera that draws the nearest canvas; none for an overlay canvas, no canvas or a missing `rect`.
inline Ref<Camera> GetWorldCamera(const Ref<Transform>& rect)
{
    const Ref<Canvas> canvas = rect ? Canvas::Of(*rect->Owner()) : nullptr;
    return canvas ? canvas->WorldCamera() : nullptr;
}

} // namespace Veltra::Core::CameraExtension
