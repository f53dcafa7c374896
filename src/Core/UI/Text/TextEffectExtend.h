#pragma once

#include "Core/UI/Text/GradientType.h"
#include "Core/UI/Text/TextEffect.h"
#include "Engine/Render/Camera.h"

namespace Veltra::Core::UI {

class TextPro;

/// The part of a label that refers to its `TextEffect`. It stores settings of the same names for tools, but nothing
/// copies them over: what is drawn is decided by the fields of the `TextEffect` alone.
class TextEffectExtend {
public:
    bool UseTextEffect() const { return m_UseTextEffect; }
    void SetUseTextEffect(bool use) { m_UseTextEffect = use; }

    bool UseOutLine() const { return m_EnableOutLine; }
    GradientType GetGradientType() const { return m_GradientType; }

    /// None until the template or `SaveSerializeData` has set it.
    const Ref<TextEffect>& GetTextEffect() const { return m_TextEffect; }

    /// Refers to the `TextEffect` on the label's object, adding one when there is none. Does nothing while switched
    /// off.
    void SaveSerializeData(const Ref<TextPro>& textPro);

    void SetAlpha(float alpha);

private:
    static Ref<Camera> FindCameraForTextEffect();

    bool m_UseTextEffect = false;
    float m_LerpValue = 0;
    bool m_OpenShaderOutLine = false;
    Ref<TextProOutLine> m_OutlineEx;
    bool m_EnableOutLine = false;
    float m_OutLineWidth = 1;
    GradientType m_GradientType = GradientType::OneColor;
    Color32 m_TopColor = Color::White();
    Color32 m_MiddleColor = Color::White();
    Color32 m_BottomColor = Color::White();
    Color32 m_OutLineColor{255, 235, 4, 255};
    Ref<Camera> m_Camera;
    float m_Alpha = 1;
    float m_ColorOffset = 0.5f;
    Ref<TextEffect> m_TextEffect;

    VELTRA_FIELDS(TextEffectExtend, (), m_UseTextEffect, m_LerpValue, m_OpenShaderOutLine, m_OutlineEx, m_EnableOutLine,
                  m_OutLineWidth, m_GradientType, m_TopColor, m_MiddleColor, m_BottomColor, m_OutLineColor, m_Camera,
                  m_Alpha, m_ColorOffset, m_TextEffect)
};

} // namespace Veltra::Core::UI
