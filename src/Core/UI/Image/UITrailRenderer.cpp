/*
 * Records where the pointer has been and when, and turns each pair of neighbouring points into a
 * quad. `OnUpdate` only appends, oldest first, and asks for a rebuild; `OnPopulateMesh` removes
 * expired points before it draws, so ageing takes effect only at a rebuild.
 */
#include "Core/UI/Image/UITrailRenderer.h"

#include "Engine/Host/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(UITrailRenderer)

void UITrailRenderer::OnUpdate()
{
    const Ref<Canvas> canvas = GetCanvas();
    const Camera* camera = canvas ? canvas->WorldCamera().Get() : nullptr;
    // Local to this transform, so the minimum distance is in local units, and moving this object
    // under a resting pointer adds points too.
    const Vector3 position(ScreenSpace::ToLocal(*GetTransform(), Input::PointerPosition(), camera), 0);
    if (!points.empty() && glm::distance(position, points.back().position) <= minVertexDistance)
        return;
    points.push_back({position, Time::Now()});
    SetVerticesDirty();
}

void UITrailRenderer::OnPopulateMesh(MeshBuilder& mesh)
{
    const auto ageOf = [](const TrailPoint& point) { return static_cast<float>(Time::Now() - point.time); };
    // A lone point is kept, however old, and is dropped at a later rebuild once it has a
    // neighbour.
    if (points.size() >= 2)
        std::erase_if(points, [&](const TrailPoint& point) { return ageOf(point) > lifeTime; });
    // Keeps the division by `lifeTime` below from meeting zero. It follows the removal, so the
    // list is still trimmed when nothing is drawn.
    if (!(lifeTime > 0))
        return;

    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 way = points[i + 1].position - points[i].position;
        const float length = glm::length(way);
        // The unit vector across the segment: a way of (3, 4) gives (-0.8, 0.6). Points that
        // nearly coincide get no width, which avoids dividing by zero.
        const Vector3 side = length > 1e-5f ? Vector3(-way.y, way.x, 0) / length : Vector3();
        const auto corner = [&](const TrailPoint& point, float sign) {
            // With the default values, a point 0.25 seconds old has age 0.5 and a width of 6, so
            // its corners lie 3 to either side.
            const float age = Clamp01(ageOf(point) / lifeTime);
            return Vertex{.Position = point.position + side * (sign * Lerp(startWidth, endWidth, age) / 2),
                          .Color = Lerp(startColor, endColor, age)};
        };
        const Vertex quad[] = {corner(points[i], -1), corner(points[i], 1), corner(points[i + 1], 1),
                               corner(points[i + 1], -1)};
        mesh.AddQuad(quad);
    }
}

} // namespace Veltra::Core::UI
