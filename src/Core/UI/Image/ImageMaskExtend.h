#pragma once

#include "Engine/Ui/Image.h"

namespace Veltra::Core::UI {

/// The part of an `ImagePro` that cuts it to a disc, a pie or a ring around its pivot, for the eye and for pointers.
class ImageMaskExtend {
public:
    bool m_IsUseMaskImage = false;
    /// The share of the circle, counter-clockwise from the right. A partial one is one segment short.
    float m_FillPercent = 1;
    /// Off makes a ring, `m_TrisCont` thick.
    bool m_Fill = true;
    float m_TrisCont = 5;
    int32_t m_Segements = 20;

    void Initialize(Ref<Image> image) { m_Image = std::move(image); }

    const std::shared_ptr<Sprite>& overrideSprite() const { return m_Image->OverrideSprite(); }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) const { m_Image->SetOverrideSprite(std::move(sprite)); }

    /// Keeps the ring no thicker than its radius.
    void ClampThickness();
    void Populate(MeshBuilder& mesh);

    /// Whether the point, measured from the pivot, lies in the shape as it was last drawn.
    bool Contains(Vector2 local) const;

private:
    Ref<Image> m_Image;
    std::vector<Vector2> innerVertices;
    std::vector<Vector2> outerVertices;

    VELTRA_FIELDS(ImageMaskExtend, (), m_IsUseMaskImage, m_FillPercent, m_Fill, m_TrisCont, m_Segements)
};

} // namespace Veltra::Core::UI
