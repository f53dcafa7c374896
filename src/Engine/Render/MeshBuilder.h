#pragma once

#include "Engine/Render/Vertex.h"

#include <span>
#include <vector>

namespace Veltra {

/// Vertices and the triangles between them. Both windings are drawn. Clearing keeps the memory.
class MeshBuilder {
public:
    void Clear();

    int32_t VertexCount() const { return static_cast<int32_t>(_vertices.size()); }
    int32_t IndexCount() const { return static_cast<int32_t>(_indices.size()); }

    /// Valid until the next vertex is added.
    std::span<Vertex> Vertices() { return _vertices; }
    std::span<const Vertex> Vertices() const { return _vertices; }

    /// Three to a triangle.
    std::span<const uint32_t> Indices() const { return _indices; }

    void AddVertex(const Vertex& vertex);
    void AddVertex(Vector3 position, Color32 color, Vector2 uv);

    /// The vertices may be added later. A triangle that still lacks one when it is drawn is left out.
    void AddTriangle(int32_t a, int32_t b, int32_t c);

    /// Adds four vertices and their triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const Vertex, 4> corners);

    /// Adds a quad over `area` that shows the part `uv` of the texture: bottom left first, then clockwise.
    void AddRect(const Rect& area, Color32 color, const Rect& uv);

    /// Replaces the contents of `list` with three vertices for each triangle, in drawing order.
    void GetTriangleList(std::vector<Vertex>& list) const;

    /// Adds a triangle for every three vertices of `list`.
    void AddTriangleList(std::span<const Vertex> list);

    /// Calls `visit(vertexIndex)` for the three corners of each triangle whose vertices all exist.
    template <class Visit>
    void ForEachCorner(Visit visit) const
    {
        for (size_t i = 0; i < _indices.size(); i += 3) {
            if (std::max({_indices[i], _indices[i + 1], _indices[i + 2]}) >= _vertices.size())
                continue;
            for (size_t corner = i; corner < i + 3; ++corner)
                visit(_indices[corner]);
        }
    }

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Veltra
