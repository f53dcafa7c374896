#pragma once

#include "Core/Window/WindowMgr.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {

/// The stage that the boot scene gives the windows, without the launcher: a 540 by 960 screen whose canvas is 1080
/// units wide, the real mask and loading indicator, and a window manager that plays the real clips.
///
/// A window in "Settings/WindowSetting" comes from the resources, and any other through `AssetLink`, by its name:
///
///     TestContent::AddFile("UI_Shop.template.json", R"({"from": "UI/Common/Dialog", ...})");
///     Await(WindowMgr::I().OpenWindow<UI_Shop>());
///     Settle();
///     Tap("BtnClose");
class WindowSceneTest : public EngineTest {
protected:
    WindowSceneTest();

    /// Lets the window clips and the indicator's fade end.
    static void Settle() { RunFor(0.5f); }

    /// The active object whose path ends in `path`. Throws when there is none.
    static Ref<SceneObject> Find(const std::string& path);
    static std::string TextOf(const std::string& path);

    /// A real tap on the object's centre, so it lands on whatever is on top there.
    static void Tap(const std::string& path);

    /// The window and click sounds that were asked for, in order.
    std::vector<std::string> Sounds;
};

} // namespace Veltra::Core
