#pragma once

#include "Core/UI/Text/GradientType.h"
#include "Core/UI/Text/TextProOutLine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/MeshModifier.h"

#include <array>

namespace Veltra::Core::UI {

/// Gives each character of the label on its object a vertical gradient and an outline, and runs the label's shadow
/// part.
///
/// The outline is four shifted copies of each character, unless `SetShaderOutLine` asks for the rounder one that a
/// shader draws. The setters without a comment only store their value; `Refresh` shows it.
class TextEffect : public MeshModifier {
public:
    static constexpr std::string_view OutLineShaderName = "TextPro/Text";

    /// The master switch, off at first.
    bool UseTextEffect() const { return m_UseTextEffect; }
    void SetUserEffect(bool use) { m_UseTextEffect = use; }

    GradientType GetGradientType() const { return m_GradientType; }
    void SetGradientType(GradientType type) { m_GradientType = type; }

    Color GetTopColor() const { return m_TopColor; }
    void SetTopColor(Color color) { m_TopColor = color; }
    void SetMiddleColor(Color color) { m_MiddleColor = color; }
    void SetBottomColor(Color color) { m_BottomColor = color; }
    void SetColorOffset(float offset) { m_ColorOffset = offset; }

    void SetEnableOutline(bool isEnabled) { m_EnableOutLine = isEnabled; }
    void SetLerpValue(float value) { m_LerpValue = value; }
    void SetCamera(Ref<Camera> camera) { m_Camera = std::move(camera); }

    /// These two show at once, and reach the shader outline too.
    void SetOutLineColor(Color color);
    void SetOutLineWidth(float width);

    /// Gives the three gradient colours and the outline colour this alpha, clamped to 0..1. Shows at once.
    void SetAlpah(float alpha);

    /// Chooses the kind of outline, and adds the `TextProOutLine` if there is none. Ignored while switched off.
    void SetShaderOutLine(bool useShader);

    /// Hands the outline's settings to the `TextProOutLine`, and prepares the material and the canvas for the shader.
    void UpdateOutLineInfos();

    void Refresh();

    /// None when the graphic on its object is no label. Throws `InvalidOperationError` when there is no graphic.
    Ref<Label> GetTextGraphic() const;

    /// A copy without the channels that text does not use: z and w of uv0 and uv1, and all of uv2 and uv3.
    static Vertex GeneralUIVertex(Vertex vertex);

    void ModifyMesh(MeshBuilder& mesh) override;

protected:
    void OnWake() override;

private:
    struct Quad {
        Vertex TopLeft, TopRight, BottomRight, BottomLeft;

        void AddTo(MeshBuilder& mesh) const { mesh.AddQuad(std::array{TopLeft, TopRight, BottomRight, BottomLeft}); }
    };

    void prepareMaterial();
    void requestShaderChannels();
    void processVertices(MeshBuilder& mesh);
    void addOutlineCopies(const Quad& glyph, MeshBuilder& mesh) const;
    void addHalves(const Quad& glyph, MeshBuilder& mesh) const;

    bool m_InitedParams = false;
    bool m_UseTextEffect = false;
    /// Only stored, like the camera.
    float m_LerpValue = 0;
    bool m_OpenShaderOutLine = false;
    Ref<TextProOutLine> m_OutlineEx;
    bool m_EnableOutLine = false;
    float m_OutLineWidth = 1;
    GradientType m_GradientType = GradientType::TwoColor;
    Color32 m_TopColor = Color::White();
    Color32 m_MiddleColor = Color::White();
    Color32 m_BottomColor = Color::White();
    Color32 m_OutLineColor = Color::Black();
    Ref<Camera> m_Camera;
    float m_Alpha = 1;
    /// Where the middle colour lies, from 0 at the top to 1 at the bottom.
    float m_ColorOffset = 0.5f;
    std::vector<Quad> iVertices;

    VELTRA_COMPONENT(TextEffect, MeshModifier, m_UseTextEffect, m_LerpValue, m_OpenShaderOutLine, m_OutlineEx,
                     m_EnableOutLine, m_OutLineWidth, m_GradientType, m_TopColor, m_MiddleColor, m_BottomColor,
                     m_OutLineColor, m_Camera, m_Alpha, m_ColorOffset)
};

} // namespace Veltra::Core::UI
