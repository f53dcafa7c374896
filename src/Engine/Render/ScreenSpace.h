#pragma once

#include "Engine/Base/Math.h"

namespace Veltra {

class Camera;
class Transform;

/// Conversions between screen pixels, the world and an object's own space. A null camera stands for the overlay, where
/// world units are screen pixels.
namespace ScreenSpace {

/// The part of the screen that the camera draws into.
Rect ViewArea(const Camera* camera);

/// Whether the point is near enough along z to be drawn; see `Camera::ViewDistance`.
bool IsInViewDistance(const Camera* camera, Vector3 world);

Vector2 FromWorld(const Camera* camera, Vector3 world);

/// The point of the plane of `target` that lies under the screen point, in world space.
Vector3 ToWorld(const Transform& target, Vector2 screenPoint, const Camera* camera);

/// The same point in the space of `target`, where its pivot is (0, 0). A target scaled to nothing answers its pivot.
Vector2 ToLocal(const Transform& target, Vector2 screenPoint, const Camera* camera);

/// Whether the screen point lies in the rectangle of `target`, shrunk by `padding` (left, bottom, right, top).
bool Contains(const Transform& target, Vector2 screenPoint, const Camera* camera, Vector4 padding = {});

/// The smallest upright screen rectangle around the rectangle of `target`.
Rect BoundsOf(const Transform& target, const Camera* camera);

} // namespace ScreenSpace
} // namespace Veltra
