#include "Core/Asset/AssetLink.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/Window/Stock/UI_Confirm.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestContent.h"
#include "Support/WindowSceneTest.h"

#include <map>

namespace Veltra::Core {
namespace {

struct UI_GameConfirm : UI_Confirm {};

std::map<std::string, int64_t> countWhatIsHeld()
{
    return {{"objects", Object::LiveCount()},
            {"touch bindings", TouchSystem::I().TargetCount()},
            {"label listeners", LocalizationSystem::I().ListenerCount()},
            {"tweens", Tweens::ActiveCount()},
            {"asset handles", ContentSystem::HandleCount()}};
}

using WindowLeaks = WindowSceneTest;

TEST_F(WindowLeaks, AThousandOpensOfALoadedWindowLeaveNothingBehind)
{
    TestContent::AddFile("UI_GameConfirm.template.json", R"({"from": "UI/UI_Confirm"})");
    const auto open = [] { return Await(WindowMgr::I().OpenWindow<UI_GameConfirm>()); };
    const auto rest = [] { RunFor(AssetLink::UnloadDelaySeconds + 1); };

    // The first open makes the framework's own lasting objects.
    open()->CloseWindow();
    rest();
    const auto before = countWhatIsHeld();

    for (int i = 0; i < 1000; ++i) {
        const std::weak_ptr<UI_GameConfirm> window = open();
        if (i % 100 == 0) {
            for (const auto& [what, count] : countWhatIsHeld())
                ASSERT_GT(count, before.at(what)) << what;
            Settle();
            Tap("BtnSure");
        } else {
            WindowMgr::I().CloseWindow<UI_GameConfirm>();
        }
        Step();
        ASSERT_TRUE(window.expired()) << i;
    }
    rest();
    EXPECT_EQ(countWhatIsHeld(), before);
}

} // namespace
} // namespace Veltra::Core
