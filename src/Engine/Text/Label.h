#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/TextGraphic.h"

namespace Veltra {

/// A graphic that shows text, with glyphs drawn for the scale of its canvas. Text that is magnified far beyond that by
/// its transform looks better in an `SdfLabel`.
class Label : public TextGraphic {
public:
    /// Its own font, else `Font::Default()`. Setting none goes back to that.
    const std::shared_ptr<Font>& GetFont() const { return m_Font ? m_Font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { change(m_Font, std::move(font)); }

private:
    std::shared_ptr<FontAsset> fontInUse() const override { return GetFont(); }
    MarkUpTags richTags() const override { return MarkUpTags::Styles; }

    std::shared_ptr<Font> m_Font;

    VELTRA_COMPONENT(Label, TextGraphic, m_Font)
};

} // namespace Veltra
