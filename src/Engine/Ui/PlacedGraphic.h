#pragma once

#include "Engine/Render/Vertex.h"

#include <optional>
#include <vector>

namespace Veltra {

class Camera;
class Canvas;
class Graphic;

/// An enabled graphic with what the canvases, groups and clips above it make of it. Valid until the scene changes.
struct PlacedGraphic {
    Graphic* Target = nullptr;
    /// The nearest canvas on its object or above.
    Canvas* Owner = nullptr;
    /// Null in the overlay.
    const Camera* View = nullptr;
    /// The part of the screen to which clips and the camera's viewport confine it.
    Rect Clip;
    /// The product of its groups' alphas.
    float Alpha = 1.0f;
    /// False when one of its groups lets pointers through.
    bool BlocksRaycasts = true;
    VertexChannels Channels = VertexChannels::None;

    /// Whether a pointer there lands on it: it is a raycast target that its groups let block, and the point lies inside
    /// its clip and on its shape.
    bool IsHitAt(Vector2 screenPoint) const;
};

/// Replaces the contents of `graphics` with the graphics of all canvases, topmost first. Transparent ones are included.
void CollectGraphicsTopmostFirst(std::vector<PlacedGraphic>& graphics);

/// Appends the graphics that `canvas`, a root or one that overrides sorting, draws, bottom first.
void AppendGraphicsOf(Canvas& canvas, std::vector<PlacedGraphic>& graphics);

} // namespace Veltra
