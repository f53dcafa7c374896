#pragma once

#include "Engine/Render/MeshBuilder.h"

namespace Veltra::Core::UI {

/// The part of a label that outlines it with four diagonally shifted copies of the whole text.
class TextOutlineExtend {
public:
    bool UseOutline() const { return m_UseOutline; }
    void SetUseOutline(bool use) { m_UseOutline = use; }

    /// Its alpha is multiplied by that of the text.
    Color EffectColor() const { return m_EffectColor; }
    void SetEffectColor(Color color) { m_EffectColor = color; }

    /// Kept within 600 units on each axis.
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);

    void PopulateMesh(MeshBuilder& mesh) const;

private:
    bool m_UseOutline = false;
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};

    VELTRA_FIELDS(TextOutlineExtend, (), m_UseOutline, m_EffectColor, m_EffectDistance)
};

} // namespace Veltra::Core::UI
