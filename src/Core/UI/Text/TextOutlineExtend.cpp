/*
 * Outlines the text by adding shifted, recoloured copies of its triangles beneath it in the mesh.
 */
#include "Core/UI/Text/TextOutlineExtend.h"

#include "Core/UI/Text/MeshEffects.h"

namespace Veltra::Core::UI {

void TextOutlineExtend::SetEffectDistance(Vector2 distance)
{
    m_EffectDistance = MeshEffects::ClampDistance(distance);
}

void TextOutlineExtend::PopulateMesh(MeshBuilder& mesh) const
{
    if (!m_UseOutline)
        return;
    const Color32 color = m_EffectColor;
    const auto recolor = [&](const Vertex& vertex) {
        // An outline alpha of 128 over a text alpha of 128 gives 64, so the outline fades along
        // with the text.
        return Color32(color.r, color.g, color.b, static_cast<uint8_t>(color.a * vertex.Color.a / 255));
    };
    const Vector2 directions[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

    std::vector<Vertex> triangles;
    mesh.GetTriangleList(triangles);
    const size_t textSize = triangles.size();
    triangles.reserve(textSize * (std::size(directions) + 1));
    // The text stays at the end of the list while layers are added: with 6 vertices it starts at
    // 0, then 6, 12 and 18.
    for (const Vector2& direction : directions)
        MeshEffects::AddLayerBeneath(triangles, triangles.size() - textSize, m_EffectDistance * direction, recolor);
    mesh.Clear();
    mesh.AddTriangleList(triangles);
}

} // namespace Veltra::Core::UI
