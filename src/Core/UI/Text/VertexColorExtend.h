#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::Core::UI {

/// `Additive` adds the corner colours to the label's colour; `OverLap` lays them over it by their alpha.
enum class ColorFilterType { Additive = 0, OverLap = 1 };
VELTRA_ENUM(ColorFilterType, Additive, OverLap)

/// The part of a label that blends four colours over its rectangle. They replace the colours of tags.
class VertexColorExtend {
public:
    bool UseVertexColor() const { return m_UseVertexColor; }
    void SetUseVertexColor(bool use) { m_UseVertexColor = use; }

    ColorFilterType VertexColorFilter() const { return m_VertexColorFilter; }
    void SetVertexColorFilter(ColorFilterType filter) { m_VertexColorFilter = filter; }

    Color VertexTopLeft() const { return m_VertexTopLeft; }
    Color VertexTopRight() const { return m_VertexTopRight; }
    Color VertexBottomLeft() const { return m_VertexBottomLeft; }
    Color VertexBottomRight() const { return m_VertexBottomRight; }
    void SetVertexTopLeft(Color color) { m_VertexTopLeft = color; }
    void SetVertexTopRight(Color color) { m_VertexTopRight = color; }
    void SetVertexBottomLeft(Color color) { m_VertexBottomLeft = color; }
    void SetVertexBottomRight(Color color) { m_VertexBottomRight = color; }

    /// From -1 to 1. Positive values favour the left and the bottom colours.
    Vector2 VertexColorOffset() const { return m_VertexColorOffset; }
    void SetVertexColorOffset(Vector2 offset) { m_VertexColorOffset = offset; }

    void PopulateMesh(MeshBuilder& mesh, const Transform& rect, Color labelColor) const;

private:
    bool m_UseVertexColor = false;
    ColorFilterType m_VertexColorFilter = ColorFilterType::Additive;
    Color m_VertexTopLeft = Color::White();
    Color m_VertexTopRight = Color::White();
    Color m_VertexBottomLeft = Color::White();
    Color m_VertexBottomRight = Color::White();
    Vector2 m_VertexColorOffset;

    VELTRA_FIELDS(VertexColorExtend, (), m_UseVertexColor, m_VertexColorFilter, m_VertexTopLeft, m_VertexTopRight,
                  m_VertexBottomLeft, m_VertexBottomRight, m_VertexColorOffset)
};

} // namespace Veltra::Core::UI
