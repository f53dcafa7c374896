#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshBuilder.h"

namespace Veltra {

class Camera;
class Transform;

/// How one mesh is drawn.
struct MeshLook {
    /// None draws the material's texture, or plain white.
    std::shared_ptr<Texture> MainTexture;
    /// Never null.
    const Material* Surface = nullptr;
    /// In screen pixels.
    Rect Clip;
    Color Tint = Color::White();
    VertexChannels Channels = VertexChannels::All;
    /// Puts the mesh's origin on the nearest corner between screen pixels.
    bool IsPixelAligned = false;
};

/// A vertex as the graphics device takes it: placed in screen pixels, and with its colour premultiplied.
struct ScreenVertex {
    Vector2 Position;
    float Opacity = 1;
    Vector4 Color, Uv0, Uv1, Uv2, Uv3, Tangent;
    Vector3 Normal;
    float PixelsPerUnit = 1;
};

/// A run of triangles that one call draws.
struct DrawBatch {
    std::shared_ptr<Texture> MainTexture;
    const Material* Surface = nullptr;
    Rect Clip;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// All the triangles of one frame, in drawing order. Neighbours with the same texture, material and clip share a batch.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    void Clear();

    /// Starts the picture of `camera`, or the overlay when that is null.
    void BeginView(const Camera* camera);
    const Camera* View() const { return _view; }

    /// Adds a mesh given in the space of `transform`, unless none of it can be seen.
    void Add(const MeshBuilder& mesh, const Transform& transform, const MeshLook& look);

    std::span<const ScreenVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    /// Where a mesh's origin and unit axes lie on the screen.
    struct Placement {
        Vector2 Origin;
        Vector2 AxisX{1, 0};
        Vector2 AxisY{0, 1};
    };

    void addPlaced(const MeshBuilder& mesh, const Placement& placement, const MeshLook& look);
    DrawBatch& batchFor(const MeshLook& look);

    const Camera* _view = nullptr;
    std::vector<ScreenVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    MeshBuilder _background;
};

} // namespace Veltra
