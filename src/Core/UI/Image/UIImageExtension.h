#pragma once

#include "Engine/Ui/Image.h"

#include <string>

namespace Veltra::Core::UIImageExtension {

/// Starts loading the sprite at `Format(atlasPath, spriteName)` into the image, which is then resized. It is
/// `Com_AutoSetImageSize::SetSpriteAsyncDirect` on a component that is added on first use. Without an image it logs an
/// error and calls neither callback.
void SetSpriteAsync(const Ref<Image>& img, std::string atlasPath, std::string spriteName, Action<> callBack = {},
                    Action<> failCallback = {});

} // namespace Veltra::Core::UIImageExtension
