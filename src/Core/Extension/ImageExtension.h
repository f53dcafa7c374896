#pragma once

#include "Engine/Ui/Image.h"

namespace Veltra::Core::ImageExtension {

/// Without a sprite the image is disabled, so that it draws no blank rectangle. Ignores a missing image.
inline void SetSpriteSafe(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite)
{
    if (!image)
        return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

} // namespace Veltra::Core::ImageExtension
