#pragma once

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/Transform.h"

#include <vector>

namespace Veltra::Core::UI {

/// The part of a label that gives it a shadow in four blended colours. It is run by the label's `TextEffect`, so it
/// shows only while there is one and that is switched on.
///
/// Every layer doubles the mesh: a sharp shadow has three, and a blurred one as many as it has samples.
class TextShadowExtend {
public:
    static constexpr float MaxSharpness = 2;
    static constexpr float MaxBlurRadius = 3;
    static constexpr int32_t MaxBlurSamples = 8;

    bool UseShadow() const { return m_UseShadow; }
    void SetUseShadow(bool use) { m_UseShadow = use; }

    Color VertexTopLeft() const { return m_ShadowColorTopLeft; }
    Color VertexTopRight() const { return m_ShadowColorTopRight; }
    Color VertexBottomLeft() const { return m_ShadowColorBottomLeft; }
    Color VertexBottomRight() const { return m_ShadowColorBottomRight; }
    void SetVertexTopLeft(Color color) { m_ShadowColorTopLeft = color; }
    void SetVertexTopRight(Color color) { m_ShadowColorTopRight = color; }
    void SetVertexBottomLeft(Color color) { m_ShadowColorBottomLeft = color; }
    void SetVertexBottomRight(Color color) { m_ShadowColorBottomRight = color; }

    /// Kept within 600 units on each axis.
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);

    /// Turning either mode on turns the other off.
    bool UseSharpness() const { return m_UseSharpness; }
    bool UseBlur() const { return m_UseBlur; }
    void SetUseSharpness(bool use);
    void SetUseBlur(bool use);

    /// Both multiply the distance.
    float Sharpness() const { return m_Sharpness; }
    float BlurRadius() const { return m_BlurRadius; }
    void SetSharpness(float sharpness) { m_Sharpness = std::clamp(sharpness, 0.0f, MaxSharpness); }
    void SetBlurRadius(float radius) { m_BlurRadius = std::clamp(radius, 0.0f, MaxBlurRadius); }

    int32_t BlurSamples() const { return m_BlurSamples; }
    void SetBlurSamples(int32_t samples) { m_BlurSamples = std::clamp(samples, 1, MaxBlurSamples); }

    void PopulateMesh(MeshBuilder& mesh, const Transform& rect) const;

private:
    struct Layer {
        /// Multiplies the distance.
        float Reach = 1;
        float Opacity = 1;
    };

    std::vector<Layer> layers() const;

    bool m_UseShadow = false;
    Color m_ShadowColorTopLeft = Color::White();
    Color m_ShadowColorTopRight = Color::White();
    Color m_ShadowColorBottomLeft = Color::White();
    Color m_ShadowColorBottomRight = Color::White();
    Vector2 m_EffectDistance{1, -1};
    float m_Sharpness = 1;
    bool m_UseSharpness = false;
    float m_BlurRadius = 1;
    bool m_UseBlur = false;
    int32_t m_BlurSamples = 4;
    Vector2 m_VertexColorOffset;

    VELTRA_FIELDS(TextShadowExtend, (), m_UseShadow, m_ShadowColorTopLeft, m_ShadowColorTopRight,
                  m_ShadowColorBottomLeft, m_ShadowColorBottomRight, m_EffectDistance, m_Sharpness, m_UseSharpness,
                  m_BlurRadius, m_UseBlur, m_BlurSamples, m_VertexColorOffset)
};

} // namespace Veltra::Core::UI
