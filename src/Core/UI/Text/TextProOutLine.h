#pragma once

#include "Engine/Ui/Graphic.h"

namespace Veltra::Core::UI {

/// Prepares a label's mesh for the shader "TextPro/Text", which draws the outline. `TextEffect` adds and runs it.
///
/// Each glyph grows by the width on all sides, and its vertices tell the shader what it needs:
///
/// | channel   | holds                                                        |
/// |-----------|--------------------------------------------------------------|
/// | uv1, uv2  | the lower and the upper corner of the glyph in the texture   |
/// | uv3       | the outline's red and green                                  |
/// | tangent   | in z and w, its blue and alpha                               |
/// | normal    | in z, its width                                              |
///
/// A glyph more than 18 units across is drawn somewhat smaller than without the outline, the more so the wider that is.
class TextProOutLine : public Component {
public:
    Color OutlineColor = Color::White();
    Ref<Graphic> graphic;
    /// In label units.
    float OutlineWidth = 0;

    /// Whether each glyph comes as the upper and the lower quad of a three-colour gradient.
    void SetUseThree(bool useThree) { m_ThreeColor = useThree; }
    void SwitchShaderOutLine(bool isOpen) { m_OpenState = isOpen; }

    void SetOutLineWidth(float width);
    void SetOutLineColor(Color color);
    void SetDirty();

    /// Does nothing until it is switched on.
    void ModifyMesh(MeshBuilder& mesh) const;

private:
    void outlinePiece(std::span<Vertex> piece) const;

    bool m_ThreeColor = false;
    bool m_OpenState = false;

    VELTRA_COMPONENT(TextProOutLine, Component, OutlineColor, graphic, OutlineWidth, m_ThreeColor, m_OpenState)
};

} // namespace Veltra::Core::UI
