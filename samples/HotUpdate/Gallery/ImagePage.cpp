/*
 * A gallery page that, when first entered, ties a tap on `Ring` to the toast of `ShowTapped`,
 * passing a text key rather than the text itself.
 */
#include "UI_Gallery.h"

#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Tab/Com_TabBasePage.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;

struct ImagePage : Com_TabBasePage {
    /// Its hole takes no taps.
    Ref<SceneObject> Ring;

    void OnFirstEnter() override
    {
        TouchSystem::I().OnClick(Ring, [](const auto&) { ShowTapped("GALLERY_RING_NAME"); });
    }

    VELTRA_COMPONENT(ImagePage, Com_TabBasePage, Ring)
};
VELTRA_REGISTER(ImagePage)

} // namespace HotUpdate
