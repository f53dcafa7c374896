/*
 * Turns meshes into one stream of screen-space vertices and indices, cut into batches. BeginView
 * sets the camera that later Add calls are placed by, and draws its background as an ordinary
 * mesh. Add rejects what is plainly invisible and works out the placement; addPlaced then
 * transforms the vertices, drops the mesh if it lies outside its clip, and appends its indices to
 * a batch. Order of calls is drawing order, so BeginView must come before the meshes of its view.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/Transform.h"

#include <limits>

namespace Veltra {
namespace {

ScreenVertex toScreenVertex(const Vertex& vertex, Vector2 position, float pixelsPerUnit, const MeshLook& look)
{
    // A channel that the look leaves out gets a default value instead of the mesh's data.
    const auto passed = [&](VertexChannels channel, auto value) {
        return HasChannels(look.Channels, channel) ? value : decltype(value)();
    };
    const Color color = look.Tint * vertex.Color;
    // Opacity carries the tint's alpha alone, while Color is multiplied by the combined alpha: (1,
    // 0.5, 0) at 0.5 is stored as (0.5, 0.25, 0, 0.5).
    return {.Position = position,
            .Opacity = Clamp01(look.Tint.a),
            .Color = Vector4(color.r, color.g, color.b, 1) * Clamp01(color.a),
            .Uv0 = vertex.Uv0,
            .Uv1 = passed(VertexChannels::Uv1, vertex.Uv1),
            .Uv2 = passed(VertexChannels::Uv2, vertex.Uv2),
            .Uv3 = passed(VertexChannels::Uv3, vertex.Uv3),
            .Tangent = passed(VertexChannels::Tangent, vertex.Tangent),
            .Normal = passed(VertexChannels::Normal, vertex.Normal),
            .PixelsPerUnit = pixelsPerUnit};
}

} // namespace

void DrawList::Clear()
{
    _view = nullptr;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::BeginView(const Camera* camera)
{
    _view = camera;
    if (!camera || camera->BackgroundColor().a <= 0)
        return;
    _background.Clear();
    _background.AddRect(camera->PixelRect(), camera->BackgroundColor(), {});
    // The rectangle is already in screen pixels, so the default placement leaves it where it is.
    addPlaced(_background, {}, {.Surface = Material::Default().get(), .Clip = camera->PixelRect()});
}

void DrawList::Add(const MeshBuilder& mesh, const Transform& transform, const MeshLook& look)
{
    if (mesh.IndexCount() == 0 || look.Tint.a <= 0 || look.Clip.IsEmpty())
        return;
    const Vector3 origin = transform.Position();
    if (!ScreenSpace::IsInViewDistance(_view, origin))
        return;

    // In the overlay one unit is one pixel; a camera with 0.02 units per pixel gives 50 pixels per
    // unit.
    const float pixelsPerUnit = _view ? 1 / _view->UnitsPerPixel() : 1;
    const Vector2 screenOrigin = ScreenSpace::FromWorld(_view, origin);
    addPlaced(mesh,
              {.Origin = look.IsPixelAligned ? glm::round(screenOrigin) : screenOrigin,
               .AxisX = Vector2(transform.LocalToWorld()[0]) * pixelsPerUnit,
               .AxisY = Vector2(transform.LocalToWorld()[1]) * pixelsPerUnit},
              look);
}

void DrawList::addPlaced(const MeshBuilder& mesh, const Placement& placement, const MeshLook& look)
{
    const auto firstVertex = static_cast<uint32_t>(_vertices.size());
    // Under uneven scaling the smaller axis counts: lengths of 2 and 3 give 2.
    const float pixelsPerUnit = std::min(glm::length(placement.AxisX), glm::length(placement.AxisY));
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vector2 position =
            placement.Origin + placement.AxisX * vertex.Position.x + placement.AxisY * vertex.Position.y;
        min = glm::min(min, position);
        max = glm::max(max, position);
        _vertices.push_back(toScreenVertex(vertex, position, pixelsPerUnit, look));
    }
    // The vertices were appended while the bounds were measured, so a hidden mesh is cut off
    // again. This happens before batchFor, so that it cannot start a batch and split its
    // neighbours.
    if (Rect::FromCorners(min, max).Intersection(look.Clip).IsEmpty()) {
        _vertices.resize(firstVertex);
        return;
    }

    DrawBatch& batch = batchFor(look);
    // The mesh counts its vertices from 0, so with 100 already in the list its index 2 becomes
    // 102.
    mesh.ForEachCorner([&](uint32_t index) { _indices.push_back(firstVertex + index); });
    batch.IndexCount = static_cast<uint32_t>(_indices.size()) - batch.FirstIndex;
}

DrawBatch& DrawList::batchFor(const MeshLook& look)
{
    const std::shared_ptr<Texture>& texture = look.MainTexture ? look.MainTexture : look.Surface->MainTexture();
    // Only the last batch may grow, as joining an earlier one would draw the mesh beneath those in
    // between.
    const bool continuesLast = !_batches.empty() && _batches.back().MainTexture == texture &&
                               _batches.back().Surface == look.Surface && _batches.back().Clip == look.Clip;
    if (!continuesLast)
        _batches.push_back({texture, look.Surface, look.Clip, static_cast<uint32_t>(_indices.size())});
    return _batches.back();
}

} // namespace Veltra
