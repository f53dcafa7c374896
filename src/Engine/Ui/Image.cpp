/*
 * Shows a sprite by turning the settings into a mesh through `ImageMesh`. Setters that can change
 * the preferred size mark layout and vertices, the others only the vertices, and setting an equal
 * value marks nothing. On a rebuild the drawn area is chosen first, then sliced if the type needs
 * it, then added whole or in part.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/ImageMesh.h"

#include <utility>

namespace Veltra {

VELTRA_REGISTER(Image)

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    // Copied rather than moved in, because it is compared afterwards.
    if (std::exchange(m_Sprite, sprite) != sprite)
        SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite)
{
    if (std::exchange(_overrideSprite, sprite) != sprite)
        SetAllDirty();
}

void Image::SetType(ImageType type)
{
    if (std::exchange(m_Type, type) != type)
        SetAllDirty();
}

void Image::SetFill(ImageFill fill)
{
    if (std::exchange(m_Fill, fill) != fill)
        SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    // Both sides are clamped, so setting 1.5 on a full image rebuilds nothing.
    if (std::exchange(m_FillAmount, Clamp01(amount)) != Clamp01(amount))
        SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    if (std::exchange(m_PreserveAspect, preserve) != preserve)
        SetVerticesDirty();
}

void Image::SetBorderScale(float scale)
{
    if (std::exchange(m_BorderScale, scale) != scale)
        SetAllDirty();
}

void Image::SetNativeSize()
{
    if (!OverrideSprite())
        return;
    Transform& transform = *GetTransform();
    // Once the anchors are joined, the size delta is the size itself.
    transform.SetAnchorMax(transform.AnchorMin());
    transform.SetSizeDelta(OverrideSprite()->NativeSize());
}

std::shared_ptr<Texture> Image::MainTexture() const
{
    return OverrideSprite() ? OverrideSprite()->GetTexture() : nullptr;
}

float Image::PreferredWidth()
{
    return preferredSize().x;
}

float Image::PreferredHeight()
{
    return preferredSize().y;
}

void Image::OnPopulateMesh(MeshBuilder& mesh)
{
    const Rect area = drawnArea();
    if (area.IsEmpty())
        return;

    const Sprite* sprite = OverrideSprite().get();
    ImageMesh picture(area, sprite, GetColor());
    // A filled image is sliced too, so its borders keep their size while it fills.
    if (sprite && m_Type != ImageType::Simple)
        picture.Slice(*sprite, m_BorderScale);

    if (m_Type == ImageType::Filled)
        picture.AddShare(mesh, m_Fill, m_FillAmount);
    else
        picture.AddWhole(mesh);
}

Vector2 Image::preferredSize() const
{
    const Sprite* sprite = OverrideSprite().get();
    if (!sprite)
        return {};
    if (m_Type != ImageType::Sliced)
        return sprite->NativeSize();
    // A sliced image can shrink until only its borders are left, so it asks for no more. Left and
    // right borders of 10 at a combined scale of 2 ask for a width of 40.
    const Vector4 border = sprite->Shape().Border * sprite->UiScale() * m_BorderScale;
    return {border.x + border.z, border.y + border.w};
}

Rect Image::drawnArea() const
{
    const Transform& transform = *GetTransform();
    if (!m_PreserveAspect || !OverrideSprite() || m_Type == ImageType::Sliced)
        return transform.GetRect();

    const Vector2 native = OverrideSprite()->NativeSize();
    const Vector2 room = transform.Size() / native;
    // The tighter axis decides: a native 200 x 100 in a 300 x 300 rectangle has scales of 1.5 and
    // 3, and is drawn at 300 x 150.
    const Vector2 size = native * std::min(room.x, room.y);
    // The pivot is the origin of this space, so a height of 150 runs from -75 to 75 with a pivot
    // of 0.5, and from 0 to 150 with a pivot of 0.
    return Rect::FromCorners(-transform.Pivot() * size, (1.0f - transform.Pivot()) * size);
}

} // namespace Veltra
