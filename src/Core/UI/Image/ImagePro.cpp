/*
 * Sends both drawing and hit tests to the mask part while its switch is on, and to the base image
 * otherwise, so the two change over together. `OnWake` gives both parts this image, which they
 * need before their other methods run.
 */
#include "Core/UI/Image/ImagePro.h"

#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(ImageProBase)
VELTRA_REGISTER(ImagePro)

void ImageProBase::SetSprite(std::shared_ptr<Sprite> sprite)
{
    Image::SetSprite(std::move(sprite));
    // Runs after the base call, so an override already finds the new sprite in place.
    SpriteReassign();
}

bool ImageProBase::HitTest(Vector2 screenPoint, const Camera* camera) const
{
    if (!m_ImageMaskExtend.m_IsUseMaskImage)
        return Image::HitTest(screenPoint, camera);
    return m_ImageMaskExtend.Contains(ScreenSpace::ToLocal(*GetTransform(), screenPoint, camera));
}

void ImageProBase::OnWake()
{
    Image::OnWake();
    m_ImageMaskExtend.Initialize(this);
    m_ImageLocalization.Initialize(this);
}

void ImageProBase::OnPopulateMesh(MeshBuilder& mesh)
{
    m_ImageMaskExtend.m_IsUseMaskImage ? m_ImageMaskExtend.Populate(mesh) : Image::OnPopulateMesh(mesh);
}

} // namespace Veltra::Core::UI
