#pragma once

#include "Core/UI/Image/ImageLocalizationExtend.h"
#include "Core/UI/Image/ImageMaskExtend.h"

namespace Veltra::Core::UI {

/// An image extended by two parts, each with a switch of its own and saved with the template.
class ImageProBase : public Image {
public:
    /// Hides `Image::SetSprite`, to call `SpriteReassign` as well.
    void SetSprite(std::shared_ptr<Sprite> sprite);

    ImageLocalizationExtend& GetImageLocalizationExtend() { return m_ImageLocalization; }

    /// Shows at the next rebuild of the mesh, which this does not ask for.
    void ModifyFillPercent(float value) { m_ImageMaskExtend.m_FillPercent = value; }

    bool HitTest(Vector2 screenPoint, const Camera* camera) const override;

protected:
    void OnWake() override;
    void OnStart() override { m_ImageLocalization.UpdateImage(); }
    void OnUpdate() override { m_ImageMaskExtend.ClampThickness(); }
    void OnDestroy() override { m_ImageLocalization.Release(); }
    void OnPopulateMesh(MeshBuilder& mesh) override;

    /// The sprite was changed through this class or by its localization part.
    virtual void SpriteReassign() {}

private:
    ImageMaskExtend m_ImageMaskExtend;
    ImageLocalizationExtend m_ImageLocalization;

    VELTRA_COMPONENT(ImageProBase, Image, m_ImageMaskExtend, m_ImageLocalization)
};

/// The framework's image: it can be round, and follow the language.
class ImagePro : public ImageProBase {
public:
    /// There is no cache; game code calls it all the same.
    void ReleaseCache() {}
};

} // namespace Veltra::Core::UI
