#pragma once

#include "Engine/Ui/Image.h"

namespace Veltra::HexMeld {

/// Shows `sprite` at its native size, or nothing for none. Ignores a missing image.
inline void ShowPieceIcon(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite)
{
    if (!image)
        return;
    image->SetEnabled(sprite != nullptr);
    if (sprite) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

} // namespace Veltra::HexMeld
