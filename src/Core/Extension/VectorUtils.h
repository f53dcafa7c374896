#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Input/Touch.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"

/// Finds the point of the plane of `target` that lies under something on the screen. Despite the names, every result
/// is in world space. Without a `camera`, the one that draws the target's canvas is used.
namespace Veltra::Core::VectorUtils {

Vector3 ScreenToLocalPoint(Vector2 screenPosition, const Ref<Transform>& target, const Ref<Camera>& camera = nullptr);
Vector3 ScreenToLocalPoint(const Ref<Transform>& source, const Ref<Transform>& target,
                           const Ref<Camera>& camera = nullptr);

/// Through the camera of the object under the pointer.
Vector3 TouchToLocalPoint(const PointerEvent& event, const Ref<Transform>& target);
Vector3 TouchToLocalPoint(const Touch& touch, const Ref<Transform>& target, const Ref<Camera>& camera = nullptr);

} // namespace Veltra::Core::VectorUtils
