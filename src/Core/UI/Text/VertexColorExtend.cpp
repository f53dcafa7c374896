/*
 * Recolours each vertex from the blend of the corner colours at its position and the label's
 * colour, whatever colour the vertex had before.
 */
#include "Core/UI/Text/VertexColorExtend.h"

#include "Core/UI/Text/MeshEffects.h"

namespace Veltra::Core::UI {

void VertexColorExtend::PopulateMesh(MeshBuilder& mesh, const Transform& rect, Color labelColor) const
{
    if (!m_UseVertexColor)
        return;
    const MeshEffects::CornerBlend corners{rect.GetRect(),     m_VertexTopLeft,     m_VertexTopRight,
                                           m_VertexBottomLeft, m_VertexBottomRight, m_VertexColorOffset};
    for (Vertex& vertex : mesh.Vertices()) {
        const Color blend = corners.At(vertex.Position);
        // For `OverLap`, a blend with alpha 0.25 over an opaque label gives three quarters of the
        // label's colour and stays opaque.
        if (m_VertexColorFilter == ColorFilterType::Additive)
            vertex.Color = labelColor + blend;
        else
            vertex.Color = Lerp(labelColor, blend, Clamp01(blend.a)).WithAlpha(std::max(labelColor.a, blend.a));
    }
}

} // namespace Veltra::Core::UI
