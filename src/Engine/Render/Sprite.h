#pragma once

#include "Engine/Render/Texture.h"

namespace Veltra {

/// How a sprite lies in the world and how it stretches.
struct SpriteShape {
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    /// The point that a sprite renderer puts on its object: (0, 0) is the bottom-left corner, (1, 1) the top-right.
    Vector2 Pivot{0.5f};
    /// The left, bottom, right and top edges that a sliced image does not stretch, in texture pixels.
    Vector4 Border;
    /// Texture pixels in one world unit. At the default, one texture pixel is one UI unit.
    float PixelsPerUnit = DefaultPixelsPerUnit;
};

/// A rectangle of a texture. An image file of the content loads as a sprite over all of it.
class Sprite : public Asset {
public:
    /// Throws `ArgumentError` without a texture, or when `area` (in pixels) is empty or not inside it.
    Sprite(std::shared_ptr<Texture> texture, const Rect& area, const SpriteShape& shape = {});

    /// Over the whole texture.
    explicit Sprite(const std::shared_ptr<Texture>& texture, const SpriteShape& shape = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// In texture pixels.
    const Rect& GetRect() const { return _area; }

    /// `GetRect()` in texture coordinates.
    Rect UvRect() const;

    const SpriteShape& Shape() const { return _shape; }

    /// UI units for each texture pixel.
    float UiScale() const { return SpriteShape::DefaultPixelsPerUnit / _shape.PixelsPerUnit; }

    /// The size that the sprite was drawn for, in UI units.
    Vector2 NativeSize() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _area;
    SpriteShape _shape;
};

} // namespace Veltra
