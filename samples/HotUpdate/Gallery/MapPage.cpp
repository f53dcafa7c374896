#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Tab/Com_TabBasePage.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "HOT/Camera/RTSCameraController.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;
using HOT::RTSCameraController;

/// The map lies in the world, outside the window, and its own camera draws it over `View`.
class MapPage : public Com_TabBasePage {
    void OnEnable() override
    {
        _map = World->Instantiate();
        RTSCameraController::I()->SetMapLimits({24, 24});
        // The launcher turns multi-touch off, and a pinch needs it.
        Input::SetMultiTouchEnabled(true);
    }

    void OnLateUpdate() override
    {
        const Rect area = ScreenSpace::BoundsOf(*View, WindowMgr::I().GetCamera().Get());
        const Vector2 screen = ScreenSpace::ViewArea(nullptr).Size();
        RTSCameraController::I()->MainCam()->SetViewport(Rect::FromCorners(area.Min() / screen, area.Max() / screen));
    }

    void OnDisable() override
    {
        Input::SetMultiTouchEnabled(false);
        SceneObjectExtension::Destroy(_map);
    }

    Ref<Transform> View;
    std::shared_ptr<Template> World;
    Ref<SceneObject> _map;

    VELTRA_COMPONENT(MapPage, Com_TabBasePage, View, World)
};
VELTRA_REGISTER(MapPage)

} // namespace HotUpdate
