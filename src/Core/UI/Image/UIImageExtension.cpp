/*
 * Hands the request to a component on the image's own object, so that repeated calls for one image
 * share that component, and returns without waiting for the load.
 */
#include "Core/UI/Image/UIImageExtension.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Logger/VLogger.h"
#include "Core/UI/Image/Com_AutoSetImageSize.h"

namespace Veltra::Core::UIImageExtension {

void SetSpriteAsync(const Ref<Image>& img, std::string atlasPath, std::string spriteName, Action<> callBack,
                    Action<> failCallback)
{
    if (!img) {
        VLOG_ERROR("传入的Image为空");
        return;
    }
    // The returned task is let go, which leaves the callbacks as the caller's way to learn the
    // outcome.
    SceneObjectExtension::GetOrAddComponent<UI::Com_AutoSetImageSize>(img->Owner())
        ->SetSpriteAsyncDirect(std::move(atlasPath), std::move(spriteName), std::move(callBack),
                               std::move(failCallback))
        .Forget();
}

} // namespace Veltra::Core::UIImageExtension
