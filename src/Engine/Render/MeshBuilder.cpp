/*
 * Gathers vertices and triangle indices in two lists that quads and rectangles also append to, and
 * turns the mesh into a plain list of three vertices a triangle and back.
 */
#include "Engine/Render/MeshBuilder.h"

namespace Veltra {

void MeshBuilder::Clear()
{
    _vertices.clear();
    _indices.clear();
}

void MeshBuilder::AddVertex(const Vertex& vertex)
{
    _vertices.push_back(vertex);
}

void MeshBuilder::AddVertex(Vector3 position, Color32 color, Vector2 uv)
{
    _vertices.push_back({.Position = position, .Color = color, .Uv0 = Vector4(uv, 0, 0)});
}

void MeshBuilder::AddTriangle(int32_t a, int32_t b, int32_t c)
{
    // A negative corner turns into a huge index, so ForEachCorner skips its triangle.
    for (const int32_t corner : {a, b, c})
        _indices.push_back(static_cast<uint32_t>(corner));
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners)
{
    // Taken before the insert: with 10 vertices already there, the triangles are (10, 11, 12) and
    // (12, 13, 10).
    const int32_t first = VertexCount();
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::AddRect(const Rect& area, Color32 color, const Rect& uv)
{
    const auto corner = [&](Vector2 share) {
        return Vertex{.Position = Vector3(area.Min() + area.Size() * share, 0),
                      .Color = color,
                      .Uv0 = Vector4(uv.Min() + uv.Size() * share, 0, 0)};
    };
    const Vertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    AddQuad(corners);
}

void MeshBuilder::GetTriangleList(std::vector<Vertex>& list) const
{
    list.clear();
    // An upper bound, since triangles that lack a vertex are skipped.
    list.reserve(_indices.size());
    ForEachCorner([&](uint32_t index) { list.push_back(_vertices[index]); });
}

void MeshBuilder::AddTriangleList(std::span<const Vertex> list)
{
    const int32_t first = VertexCount();
    _vertices.insert(_vertices.end(), list.begin(), list.end());
    // Of 7 vertices, 6 make two triangles, and the last stays without one.
    for (int32_t index = first; index + 3 <= VertexCount(); index += 3)
        AddTriangle(index, index + 1, index + 2);
}

} // namespace Veltra
