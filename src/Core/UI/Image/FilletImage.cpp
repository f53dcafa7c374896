#include "Core/UI/Image/FilletImage.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

namespace {

/// Far beyond what can be seen. It keeps a damaged template from filling the memory.
constexpr int32_t FanSizeLimit = 16'384;

} // namespace

VELTRA_REGISTER(FilletImage)

void FilletImage::OnPopulateMesh(MeshBuilder& mesh)
{
    const Rect area = GetTransform()->GetRect();
    if (!(area.width > 0 && area.height > 0))
        return;
    const Rect uv = OverrideSprite() ? OverrideSprite()->UvRect() : Rect();
    const auto add = [&](Vector2 point) {
        mesh.AddVertex({point, 0}, GetColor(), uv.Min() + (point - area.Min()) / area.Size() * uv.Size());
    };

    // The cross between the corners: a band on the left, a column in the middle and a band on the right.
    const float r = std::max(0.0f, std::min({Radius, area.width / 2, area.height / 2}));
    const float x0 = area.x, y0 = area.y, x1 = area.Max().x, y1 = area.Max().y;
    const Vector2 cross[] = {{x0, y1 - r},     {x0, y0 + r}, {x0 + r, y1}, {x0 + r, y1 - r},
                             {x0 + r, y0 + r}, {x0 + r, y0}, {x1 - r, y1}, {x1 - r, y1 - r},
                             {x1 - r, y0 + r}, {x1 - r, y0}, {x1, y1 - r}, {x1, y0 + r}};
    for (const Vector2& point : cross)
        add(point);
    constexpr int32_t triangles[][3] = {{1, 0, 3}, {1, 3, 4}, {5, 2, 6}, {5, 6, 9}, {8, 7, 10}, {8, 10, 11}};
    for (const auto& [a, b, c] : triangles)
        mesh.AddTriangle(a, b, c);

    // A fan in each corner, counter-clockwise from the top right.
    const int32_t fanSize = std::clamp(TriangleNum, MinTriangleNum, FanSizeLimit);
    float startAngle = 0;
    for (const int32_t center : {7, 3, 4, 8}) {
        const int32_t first = mesh.VertexCount();
        for (int32_t j = 0; j <= fanSize; ++j) {
            const float angle = startAngle + Pi / 2 * static_cast<float>(j) / static_cast<float>(fanSize);
            add(cross[center] + r * Vector2(std::cos(angle), std::sin(angle)));
            if (j < fanSize)
                mesh.AddTriangle(center, first + j + 1, first + j);
        }
        startAngle += Pi / 2;
    }
}

} // namespace Veltra::Core::UI
