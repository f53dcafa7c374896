/*
 * Leads a label's text and mesh through its parts. `SetText` offers the text to the inline images
 * while they are shown, otherwise to the links if they are on, and stores what is left in `Label`;
 * `SourceText` finds the way back to the tagged text. `OnPopulateMesh` builds the mesh from the
 * stored text and lets the parts change it in turn. `OnWake` sets the parts up and `OnDestroy`
 * releases them.
 */
#include "Core/UI/Text/TextProBase.h"

#include "Core/UI/Text/TextEffect.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

#include <limits>

namespace Veltra::Core::UI {

VELTRA_REGISTER(TextProBase)

void TextProBase::SetText(std::string text)
{
    if (m_InlineImageExtend.ShouldRenderInline()) {
        text = m_InlineImageExtend.ParseText(text);
        m_InlineImageExtend.PrepareImages(this);
    } else {
        // The label draws its own text in this branch, so children left from a preview are hidden.
        if (m_InlineImageExtend.UseInlineImage())
            m_InlineImageExtend.DeactivateEditorPreview();
        if (!m_RichTextLinkExtend.UseRichTextLink()) {
            Label::SetText(std::move(text));
            return;
        }
        text = m_RichTextLinkExtend.ParseText(text);
    }
    Label::SetText(std::move(text));
    // The tags may have changed where the stored text has not.
    if (Application::IsPlaying())
        SetVerticesDirty();
}

const std::string& TextProBase::SourceText() const
{
    if (m_InlineImageExtend.UseInlineImage() && Text().empty())
        return m_InlineImageExtend.SourceText();
    // If the stored text differs from the last parse result, it did not come from that parse and
    // is returned as it is.
    if (m_RichTextLinkExtend.UseRichTextLink() && Text() == m_RichTextLinkExtend.ParsedText())
        return m_RichTextLinkExtend.OriginalText();
    return Text();
}

void TextProBase::SetTextAlpha(float alpha)
{
    alpha = Clamp01(alpha);
    if (m_TextEffectExtend.UseTextEffect() && m_TextEffectExtend.GetGradientType() != GradientType::OneColor) {
        m_TextEffectExtend.SetAlpha(alpha);
        return;
    }
    Color32 color = GetColor();
    // The fraction is cut off: 0.5 becomes 127.
    color.a = static_cast<uint8_t>(alpha * 255);
    SetColor(color);
}

void TextProBase::SetOutLineColor(Color32 color)
{
    if (m_TextEffectExtend.UseTextEffect() && m_TextEffectExtend.GetTextEffect())
        m_TextEffectExtend.GetTextEffect()->SetOutLineColor(color);
}

void TextProBase::PreviewInlineImageInEditor()
{
    if (Application::IsPlaying() || !m_InlineImageExtend.UseInlineImage())
        return;
    m_InlineImageExtend.ActivateEditorPreview();
    // Must follow the activation, without which `SetText` would not take the inline branch. The
    // source text brings the tags back.
    SetText(SourceText());
    SetVerticesDirty();
}

void TextProBase::StopInlineImagePreviewInEditor()
{
    m_InlineImageExtend.DeactivateEditorPreview();
    SetVerticesDirty();
}

float TextProBase::PreferredHeight()
{
    TextSettings settings = LayoutSettings();
    // Lines are broken without best fit or a height limit, so the label's present height does not
    // affect them. The result is then measured with the label's own settings.
    settings.BestFit = false;
    settings.Area.height = std::numeric_limits<float>::max();
    return TextLayout::PreferredHeight(shownText(settings), LayoutSettings());
}

void TextProBase::OnWake()
{
    if (m_TextEffectExtend.UseTextEffect() && !Owner()->GetComponent<TextEffect>())
        Owner()->AddComponent<TextEffect>();
    if (m_RichTextLinkExtend.UseRichTextLink())
        m_RichTextLinkExtend.Initialize(this);
    if (m_InlineImageExtend.UseInlineImage())
        m_InlineImageExtend.Initialize(this);

    // Comes after links and images, because `UpdateText` below calls `SetText`, which passes the
    // text through those parts.
    if (m_LocalizationTextExtend.UseLocalization())
        m_LocalizationTextExtend.Initialize(this);
    if (Application::IsPlaying() && m_LocalizationTextExtend.ChangeFont()) {
        m_LocalizationTextExtend.InitFontListener(this);
        m_LocalizationTextExtend.UpdateFont();
    }
    m_LocalizationTextExtend.UpdateText();
}

void TextProBase::OnDestroy()
{
    m_RichTextLinkExtend.Release();
    m_InlineImageExtend.Release();
    // Whatever the switches say by now: they may have been turned off since the listeners were added.
    m_LocalizationTextExtend.Release();
    m_LocalizationTextExtend.RemoveFontListener();
}

void TextProBase::OnPopulateMesh(MeshBuilder& mesh)
{
    const std::string shown = shownText(LayoutSettings());
    populateWith(shown, mesh);

    // The order matters: the outline copies the vertices as they are, so spacing and colours have
    // to be final before it runs.
    m_TextSpacingExtend.PopulateMesh(mesh);
    m_VertexColorExtend.PopulateMesh(mesh, *GetTransform(), GetColor());
    m_TextOutlineExtend.PopulateMesh(mesh);
    m_InlineImageExtend.UpdateImagePositions();
    if (m_RichTextLinkExtend.UseRichTextLink()) {
        // Line breaking may add line feeds that the stored text lacks, so the links are told of
        // them before their bounds are worked out.
        m_RichTextLinkExtend.SetInsertedLineFeeds(TextCJKLineBreakExtend::InsertedLineFeeds(Text(), shown));
        m_RichTextLinkExtend.UpdateLinkBounds();
    }
}

std::string TextProBase::shownText(const TextSettings& settings) const
{
    return Application::IsPlaying() ? TextCJKLineBreakExtend::Process(Text(), settings) : Text();
}

} // namespace Veltra::Core::UI
