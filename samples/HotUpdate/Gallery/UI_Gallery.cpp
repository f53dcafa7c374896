/*
 * Opens the gallery window, with its tabs and close button, and offers its pages a shared toast.
 * `OnAwake` reaches the template's parts through `GalleryBindComponent`, which must sit on the
 * window's own object.
 */
#include "UI_Gallery.h"

#include "Core/Localization/LocalizationExtension.h"
#include "Core/Logger/VLogger.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/UI/Tab/Com_TabGroup.h"
#include "Core/Window/Stock/WindowFacadeTools.h"
#include "Core/Window/WindowBindComponent.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;

struct GalleryBindComponent : WindowBindComponent {
    Ref<Com_TabGroup> Tabs;
    Ref<SceneObject> BtnClose;

    VELTRA_COMPONENT(GalleryBindComponent, WindowBindComponent, Tabs, BtnClose)
};
VELTRA_REGISTER(GalleryBindComponent)

void UI_Gallery::OnAwake()
{
    const auto view = GetSceneObject()->GetComponent<GalleryBindComponent>();
    view->Tabs->Init(0);
    TouchSystem::I().OnClick(view->BtnClose, {this, [this](const auto&) { CloseWindow(); }});
}

void ShowTapped(const std::string& nameKey)
{
    using LocalizationExtension::GetLngTxt;
    // Logs the key, which reads the same in every language.
    VLOG_INFO("[Gallery] tapped ", nameKey);
    // Both texts are looked up, and the name is then put into the sentence.
    WindowFacadeTools::ShowTip(Format(GetLngTxt("GALLERY_TAPPED"), GetLngTxt(nameKey)), 1);
}

} // namespace HotUpdate
