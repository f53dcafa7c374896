#pragma once

#include "Engine/Text/SdfFont.h"
#include "Engine/Text/TextGraphic.h"

namespace Veltra {

/// A graphic that shows text from distance fields, sharp however it is scaled or turned. Its rich text also knows
/// links: `<link="terms">the terms</link>`.
class SdfLabel : public TextGraphic {
public:
    /// Its own font, else `SdfFont::Default()`. Setting none goes back to that.
    const std::shared_ptr<SdfFont>& GetFont() const { return m_Font ? m_Font : SdfFont::Default(); }
    void SetFont(std::shared_ptr<SdfFont> font) { change(m_Font, std::move(font)); }

    /// The index in `Layout().Links()` of the link with a character under the screen point, or -1. `camera` is null for
    /// an overlay.
    int32_t FindLinkAt(Vector2 screenPoint, const Camera* camera);

    bool IsPixelAligned() const override { return false; }

protected:
    /// Gives a label without a material of its own the one that reads distance fields.
    void OnWake() override;

private:
    std::shared_ptr<FontAsset> fontInUse() const override { return GetFont(); }
    MarkUpTags richTags() const override { return MarkUpTags::StylesAndLinks; }

    std::shared_ptr<SdfFont> m_Font;

    VELTRA_COMPONENT(SdfLabel, TextGraphic, m_Font)
};

} // namespace Veltra
