/*
 * Draws the shadow by putting shifted, recoloured copies of the label's triangles beneath them.
 * `layers` picks the copies from the blur and sharpness settings, and `PopulateMesh` adds them one
 * after another to the same list, so eight layers make the mesh 256 times as large.
 */
#include "Core/UI/Text/TextShadowExtend.h"

#include "Core/UI/Text/MeshEffects.h"

namespace Veltra::Core::UI {

void TextShadowExtend::SetEffectDistance(Vector2 distance)
{
    m_EffectDistance = MeshEffects::ClampDistance(distance);
}

void TextShadowExtend::SetUseSharpness(bool use)
{
    m_UseSharpness = use;
    if (use)
        m_UseBlur = false;
}

void TextShadowExtend::SetUseBlur(bool use)
{
    m_UseBlur = use;
    if (use)
        m_UseSharpness = false;
}

void TextShadowExtend::PopulateMesh(MeshBuilder& mesh, const Transform& rect) const
{
    if (!m_UseShadow)
        return;
    const MeshEffects::CornerBlend corners{rect.GetRect(),          m_ShadowColorTopLeft,     m_ShadowColorTopRight,
                                           m_ShadowColorBottomLeft, m_ShadowColorBottomRight, m_VertexColorOffset};
    std::vector<Vertex> triangles;
    mesh.GetTriangleList(triangles);
    for (const Layer& layer : layers()) {
        MeshEffects::AddLayerBeneath(triangles, 0, m_EffectDistance * layer.Reach, [&](const Vertex& vertex) {
            const Color blend = corners.At(vertex.Position);
            // The opacity of the layer scales the alpha of the corner blend and leaves its colour
            // alone.
            return blend.WithAlpha(blend.a * layer.Opacity);
        });
    }
    mesh.Clear();
    mesh.AddTriangleList(triangles);
}

std::vector<TextShadowExtend::Layer> TextShadowExtend::layers() const
{
    if (m_UseBlur && m_BlurRadius > 0) {
        // A template writes the field without the setter.
        const int32_t samples = std::min(m_BlurSamples, MaxBlurSamples);
        std::vector<Layer> blurred;
        for (int32_t i = 1; i <= samples; ++i) {
            // With a radius of 1 and four samples the reaches are 0.25, 0.5, 0.75 and 1, and the
            // opacities fall from about 0.97 to 0.61.
            const float share = static_cast<float>(i) / static_cast<float>(samples);
            blurred.push_back({m_BlurRadius * share, std::exp(-share * share / 2)});
        }
        return blurred;
    }
    if (m_UseSharpness && m_Sharpness > 0)
        return {{m_Sharpness, 0.3f}, {m_Sharpness * 0.5f, 0.7f}, {m_Sharpness * 0.2f, 1}};
    // Also reached when a mode is on but its radius or sharpness is zero: one layer at the full
    // distance.
    return {Layer{}};
}

} // namespace Veltra::Core::UI
