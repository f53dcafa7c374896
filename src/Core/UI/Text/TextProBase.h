#pragma once

#include "Core/UI/Text/TextCJKLineBreakExtend.h"
#include "Core/UI/Text/TextEffectExtend.h"
#include "Core/UI/Text/TextInlineImageExtend.h"
#include "Core/UI/Text/TextLocalizationExtend.h"
#include "Core/UI/Text/TextOutlineExtend.h"
#include "Core/UI/Text/TextRichTextLinkExtend.h"
#include "Core/UI/Text/TextShadowExtend.h"
#include "Core/UI/Text/TextSpacingExtend.h"
#include "Core/UI/Text/VertexColorExtend.h"
#include "Engine/Text/Label.h"

namespace Veltra::Core::UI {

/// A label extended by nine parts, each with a switch of its own and saved with the template.
///
/// Localization, links and inline images are set up when the label wakes, so their switches belong in the template.
/// A part does not tell the label when it is changed from code: call `SetVerticesDirty` afterwards.
class TextProBase : public Label {
public:
    /// With inline images on, children show the text and `Text()` is empty. Otherwise, with links on, `Text()` is the
    /// text without its link tags.
    void SetText(std::string text) override;

    /// The text as it was last given, with its link and image tags.
    const std::string& SourceText() const;

    /// `alpha` is clamped to 0..1. A label whose effect part has a gradient fades its `TextEffect`.
    void SetTextAlpha(float alpha);

    /// Recolours the outline of the `TextEffect` that the effect part refers to, if there is one.
    void SetOutLineColor(Color32 color);

    /// Shows inline images while the application is not playing.
    void PreviewInlineImageInEditor();
    void StopInlineImagePreviewInEditor();

    /// Counts the lines that moving punctuation adds, so that a label of this height shows its whole text.
    float PreferredHeight() override;

    TextSpacingExtend& GetTextSpacingExtend() { return m_TextSpacingExtend; }
    VertexColorExtend& GetVertexColorExtend() { return m_VertexColorExtend; }
    TextShadowExtend& TextShadowHandler() { return m_TextShadowExtend; }
    TextEffectExtend& GetTextEffectExtend() { return m_TextEffectExtend; }
    TextOutlineExtend& TextOutlineHandler() { return m_TextOutlineExtend; }
    TextLocalizationExtend& LocalizationTextExtend() { return m_LocalizationTextExtend; }
    TextRichTextLinkExtend& RichTextLinkExtend() { return m_RichTextLinkExtend; }
    TextInlineImageExtend& InlineImageExtend() { return m_InlineImageExtend; }
    TextCJKLineBreakExtend& CJKLineBreakExtend() { return m_CJKLineBreakExtend; }

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    std::string shownText(const TextSettings& settings) const;

    /// For tools; the label never reads it.
    std::string winName;
    TextSpacingExtend m_TextSpacingExtend;
    VertexColorExtend m_VertexColorExtend;
    TextShadowExtend m_TextShadowExtend;
    TextOutlineExtend m_TextOutlineExtend;
    TextEffectExtend m_TextEffectExtend;
    TextRichTextLinkExtend m_RichTextLinkExtend;
    TextLocalizationExtend m_LocalizationTextExtend;
    TextInlineImageExtend m_InlineImageExtend;
    TextCJKLineBreakExtend m_CJKLineBreakExtend;

    VELTRA_COMPONENT(TextProBase, Label, winName, m_TextSpacingExtend, m_VertexColorExtend, m_TextShadowExtend,
                     m_TextOutlineExtend, m_TextEffectExtend, m_RichTextLinkExtend, m_LocalizationTextExtend,
                     m_InlineImageExtend, m_CJKLineBreakExtend)
};

} // namespace Veltra::Core::UI
