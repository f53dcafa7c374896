/*
 * Checks a sprite's rectangle and shape once, on construction, so that the conversions to texture
 * coordinates and UI units can divide without checks of their own.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Base/Errors.h"

namespace Veltra {
namespace {

Rect wholeOf(const std::shared_ptr<Texture>& texture)
{
    // Runs before the main constructor's check, so a null texture must get through here to be
    // refused there with the proper message.
    return texture ? Rect::FromCorners({}, texture->Size()) : Rect{};
}

bool fitsBorders(Vector2 size, Vector4 border)
{
    // Opposite borders may meet but not overlap: 10 and 20 fit a width of 30.
    return std::min({border.x, border.y, border.z, border.w}) >= 0 && border.x + border.z <= size.x &&
           border.y + border.w <= size.y;
}

} // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& area, const SpriteShape& shape)
    : _texture(std::move(texture)), _area(area), _shape(shape)
{
    if (!_texture)
        throw ArgumentError("A sprite needs a texture.");
    if (area.IsEmpty() || area.x < 0 || area.y < 0 || area.Max().x > _texture->Size().x ||
        area.Max().y > _texture->Size().y)
        throw ArgumentError("A sprite's rectangle must lie inside its texture.");
    if (!fitsBorders(area.Size(), shape.Border))
        throw ArgumentError("A sprite's borders must fit inside its rectangle.");
    // Written as a negation so that NaN is refused too.
    if (!(shape.PixelsPerUnit > 0))
        throw ArgumentError("A sprite's pixels per unit must be positive.");
}

Sprite::Sprite(const std::shared_ptr<Texture>& texture, const SpriteShape& shape)
    : Sprite(texture, wholeOf(texture), shape)
{}

Rect Sprite::UvRect() const
{
    return Rect::FromCorners(_area.Min() / _texture->Size(), _area.Max() / _texture->Size());
}

Vector2 Sprite::NativeSize() const
{
    // 200x100 pixels at 200 pixels per unit make 100x50 UI units.
    return _area.Size() * UiScale();
}

} // namespace Veltra
