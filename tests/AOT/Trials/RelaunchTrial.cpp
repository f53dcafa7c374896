#include "AOT/AOTEntry.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Touch/TouchSystem.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Support/BootSceneTest.h"
#include "Support/Trials.h"

#include <malloc.h>

extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace Veltra::AOT {
namespace {

int64_t allocatedBytes()
{
    const auto ofSanitiser = &__sanitizer_get_current_allocated_bytes;
    return static_cast<int64_t>(ofSanitiser ? ofSanitiser() : mallinfo2().uordblks + mallinfo2().hblkhd);
}

struct RelaunchTrial : BootSceneTest {
    /// Objects, listeners, handles, resources and tweens, once the home window is up and releases have run.
    auto settle()
    {
        StepUntil([] { return Scene::Find("UI_Home") && !Scene::Find("UI_Launch"); });
        RunFor(4);
        Await(Resources::UnloadUnused());
        ClearLog();
        Backend.ForgetRequests();
        return std::tuple(Object::LiveCount(), Core::TouchSystem::I().TargetCount(),
                          Core::LocalizationSystem::I().ListenerCount(), ContentSystem::HandleCount(),
                          Resources::LoadedCount(), Tweens::ActiveCount());
    }

    auto relaunch()
    {
        AOTEntry::I().DoFcmLogout();
        Step();
        return settle();
    }
};

TEST_F(RelaunchTrial, CountsAndMemoryLevelOff)
{
    Boot();
    settle();
    relaunch();
    const auto level = relaunch();
    const int64_t bytesBefore = allocatedBytes();

    const int rounds = IsLongTrial() ? 100 : 10;
    for (int i = 0; i < rounds; ++i)
        ASSERT_EQ(relaunch(), level) << "after re-launch " << i;

    // Network buffers come and go, and the glyph atlas grows with the loading tips: about a megabyte in all.
    const int64_t kibibytes = (allocatedBytes() - bytesBefore) / 1024;
    std::printf("KiB gained in %d re-launches: %lld\n", rounds, static_cast<long long>(kibibytes));
    EXPECT_LT(kibibytes, 3072);
}

} // namespace
} // namespace Veltra::AOT
