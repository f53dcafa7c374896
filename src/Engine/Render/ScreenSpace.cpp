/*
 * Converts points by way of the world: a camera maps between screen and world, and the target's
 * matrix between world and local space. With a null camera the first step falls away. `ToLocal`,
 * `ToWorld` and `Contains` share one solver, and differ in what they do when it finds no answer.
 */
#include "Engine/Render/ScreenSpace.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Veltra::ScreenSpace {
namespace {

// The signed area that the two vectors span; zero when they are parallel.
float cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// None when the target's plane has no area on the screen: it is scaled to nothing, or seen from its edge.
std::optional<Vector2> localPointUnder(const Transform& target, Vector2 screenPoint, const Camera* camera)
{
    const Matrix& toWorld = target.LocalToWorld();
    const Vector2 axisX(toWorld[0]), axisY(toWorld[1]), origin(toWorld[3]);
    const Vector2 offset = (camera ? Vector2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint) - origin;

    const float area = cross(axisX, axisY);
    // Refuses zero, but also infinity, NaN and values too tiny to divide by. A negative area
    // passes, so mirrored targets work.
    if (!std::isnormal(area))
        return std::nullopt;
    // Solves offset = x * axisX + y * axisY by Cramer's rule. With axes (2, 0) and (0, 4) and
    // offset (6, 8), the area is 8 and the answer (24, 16) / 8 = (3, 2).
    return Vector2(cross(offset, axisY), cross(axisX, offset)) / area;
}

} // namespace

Rect ViewArea(const Camera* camera)
{
    return camera ? camera->PixelRect() : Screen::Area();
}

bool IsInViewDistance(const Camera* camera, Vector3 world)
{
    return std::abs(camera ? camera->WorldToScreenPoint(world).z : world.z) <= Camera::ViewDistance;
}

Vector2 FromWorld(const Camera* camera, Vector3 world)
{
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vector3 ToWorld(const Transform& target, Vector2 screenPoint, const Camera* camera)
{
    return target.TransformPoint({ToLocal(target, screenPoint, camera), 0});
}

Vector2 ToLocal(const Transform& target, Vector2 screenPoint, const Camera* camera)
{
    return localPointUnder(target, screenPoint, camera).value_or(Vector2());
}

bool Contains(const Transform& target, Vector2 screenPoint, const Camera* camera, Vector4 padding)
{
    const std::optional<Vector2> point = localPointUnder(target, screenPoint, camera);
    const Rect area = target.GetRect();
    // A target without area contains nothing, although `ToLocal` would answer its pivot.
    return point &&
           Rect::FromCorners(area.Min() + Vector2(padding.x, padding.y), area.Max() - Vector2(padding.z, padding.w))
               .Contains(*point);
}

Rect BoundsOf(const Transform& target, const Camera* camera)
{
    const std::array<Vector3, 4> corners = target.WorldCorners();
    Vector3 min = corners[0], max = corners[0];
    for (const Vector3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(FromWorld(camera, min), FromWorld(camera, max));
}

} // namespace Veltra::ScreenSpace
