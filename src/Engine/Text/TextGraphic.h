#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Graphic.h"

#include <string>

namespace Veltra {

/// What `Label` and `SdfLabel` share: a UTF-8 text laid out in the object's rectangle. The mesh has one quad for each
/// character that `Layout()` counts, also for spaces and line feeds, whose quads have no area.
class TextGraphic : public Graphic {
public:
    const std::string& Text() const { return m_Text; }
    virtual void SetText(std::string text);

    /// In UI units.
    int32_t FontSize() const { return m_FontSize; }
    void SetFontSize(int32_t size) { change(m_FontSize, size); }

    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { change(m_FontStyle, style); }

    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { change(m_Alignment, alignment); }

    /// The distance from one line to the next, in line heights.
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { change(m_LineSpacing, spacing); }

    /// Whether tags are applied (see `MarkUpTags`) or shown as they stand.
    bool RichText() const { return m_RichText; }
    void SetRichText(bool isRich) { change(m_RichText, isRich); }

    HorizontalFit HorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalFit fit) { change(m_HorizontalOverflow, fit); }

    VerticalFit VerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalFit fit) { change(m_VerticalOverflow, fit); }

    /// Uses, in place of the font size, the largest size between the two limits at which the whole text fits.
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool fits) { change(m_BestFit, fits); }

    int32_t BestFitMinSize() const { return m_BestFitMinSize; }
    void SetBestFitMinSize(int32_t size) { change(m_BestFitMinSize, size); }

    int32_t BestFitMaxSize() const { return m_BestFitMaxSize; }
    void SetBestFitMaxSize(int32_t size) { change(m_BestFitMaxSize, size); }

    /// All of the above with the font, the colour, the rectangle and the canvas scale, for laying out other texts.
    TextSettings LayoutSettings() const;

    /// The layout behind the mesh, in the object's own space. Call `UpdateMesh` first to have the latest changes in it.
    const TextLayout& Layout() const { return _layout; }

    /// The width of the text without wrapping, and its height in the rectangle's width.
    float PreferredWidth() override;
    float PreferredHeight() override;

    std::shared_ptr<Texture> MainTexture() const override;
    bool IsPixelAligned() const override { return true; }

protected:
    /// Never none.
    virtual std::shared_ptr<FontAsset> fontInUse() const = 0;
    /// The tags that rich text knows.
    virtual MarkUpTags richTags() const = 0;

    void OnPopulateMesh(MeshBuilder& mesh) override;

    /// Fills the mesh as if `text` were the label's text.
    void populateWith(std::string_view text, MeshBuilder& mesh);

    template <class T>
    void change(T& setting, T value)
    {
        if (setting == value)
            return;
        setting = std::move(value);
        SetAllDirty();
    }

private:
    struct TextureWatch;

    std::string m_Text;
    int32_t m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    HorizontalFit m_HorizontalOverflow = HorizontalFit::Wrap;
    VerticalFit m_VerticalOverflow = VerticalFit::Truncate;
    bool m_BestFit = false;
    int32_t m_BestFitMinSize = 10;
    int32_t m_BestFitMaxSize = 40;

    TextLayout _layout;

    VELTRA_COMPONENT(TextGraphic, Graphic, m_Text, m_FontSize, m_FontStyle, m_Alignment, m_LineSpacing, m_RichText,
                     m_HorizontalOverflow, m_VerticalOverflow, m_BestFit, m_BestFitMinSize, m_BestFitMaxSize)
};

} // namespace Veltra
