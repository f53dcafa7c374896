#pragma once

#include "Engine/Render/Sprite.h"

namespace Veltra::Core {

/// Builds share pictures, pixel by pixel on the calling thread. Every operation answers a new picture, or null with an
/// error line when an input is missing or a side is below 1 or above `Texture::MaxSide`.
class ImageCombiner {
public:
    using Picture = std::shared_ptr<Texture>;

    /// A picture of `backRect`'s size, in which `foreground` fills `frontRect` and `background`, the frame, is laid
    /// over it: despite their names, the foreground shows only where the frame is transparent. Sizes are truncated,
    /// and the position of `backRect` is not used.
    static Picture Combine(const Picture& foreground, const Picture& background, const Rect& frontRect,
                           const Rect& backRect);
    static Picture CombineFromSprite(const std::shared_ptr<Sprite>& foregroundSprite, const Picture& background,
                                     const Rect& frontRect, const Rect& backRect);

    /// Bilinear, with the bottom-left pixels aligned; at the same size it is a copy.
    static Picture Resize(const Picture& source, int32_t targetWidth, int32_t targetHeight);

    static Picture ExtractFromSprite(const std::shared_ptr<Sprite>& sprite);
};

} // namespace Veltra::Core
