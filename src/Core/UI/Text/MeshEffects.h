#pragma once

#include "Engine/Render/Vertex.h"

#include <vector>

/// What the mesh-rewriting parts of a label share.
namespace Veltra::Core::UI::MeshEffects {

inline constexpr float kMaxEffectDistance = 600;

inline Vector2 ClampDistance(Vector2 distance)
{
    return glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance);
}

/// Four colours blended over a rectangle.
struct CornerBlend {
    Rect Area;
    Color TopLeft, TopRight, BottomLeft, BottomRight;
    /// Positive values favour the left and the bottom colours, negative ones the right and the top.
    Vector2 Offset;

    /// A point outside the rectangle has the colour of the nearest edge.
    Color At(Vector2 point) const;
};

/// Appends a copy of the vertices from `first` on, then moves and recolours the originals, which are drawn beneath it.
template <class Recolor>
void AddLayerBeneath(std::vector<Vertex>& triangles, size_t first, Vector2 offset, Recolor recolor)
{
    const size_t end = triangles.size();
    triangles.reserve(2 * end - first);
    for (size_t i = first; i < end; ++i) {
        triangles.push_back(triangles[i]);
        triangles[i].Position += Vector3(offset, 0);
        triangles[i].Color = recolor(triangles[i]);
    }
}

} // namespace Veltra::Core::UI::MeshEffects
