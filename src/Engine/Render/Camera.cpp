/*
 * Maps between world units and screen pixels for a camera. `PixelRect` gives the area and
 * `UnitsPerPixel` the scale, and both point conversions build on these two, so they stay inverse
 * to each other.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"

namespace Veltra {

VELTRA_REGISTER(Camera)

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : Scene::FindAll<Camera>())
        if (camera->IsActiveAndEnabled() && camera->Owner()->Tag() == "MainCamera")
            return camera;
    return nullptr;
}

Rect Camera::PixelRect() const
{
    // Rounding the edges rather than the size lets viewports that share an edge meet without a gap
    // or overlap.
    const Vector2 min = glm::round(m_Viewport.Min() * Screen::Size());
    const Vector2 max = glm::round(m_Viewport.Max() * Screen::Size());
    // The minimum of one pixel keeps `Aspect` and `UnitsPerPixel` from dividing by zero.
    return Rect::FromCorners(min, glm::max(min + 1.0f, max));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::UnitsPerPixel() const
{
    constexpr float SmallestSize = 1e-6f;
    // Size 5 on 1000 pixels gives 0.01. The lower bound covers zero and negative sizes, as
    // `WorldToScreenPoint` divides by the result.
    return 2 * std::max(SmallestSize, m_OrthographicSize) / PixelRect().height;
}

bool Camera::Sees(const SceneObject& object) const
{
    return m_VisibleLayers.empty() || std::ranges::find(m_VisibleLayers, object.Layer()) != m_VisibleLayers.end();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    // Only the position of the transform counts, not its rotation. At 0.01 units a pixel, a point
    // 1 unit to the right lands 100 pixels right of the centre.
    const Vector3 offset = world - GetTransform()->Position();
    return {PixelRect().Center() + Vector2(offset) / UnitsPerPixel(), offset.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return GetTransform()->Position() + Vector3((Vector2(screen) - PixelRect().Center()) * UnitsPerPixel(), screen.z);
}

} // namespace Veltra
