/*
 * Supplies windows with their clips, their scene objects and their sounds. A load first asks
 * `WindowSetting` for a resource path and turns to the address when there is none; both ways end
 * in a named object or null. The animation methods call the completion callback even when there is
 * nothing to play, so that a caller waiting for it can go on.
 */
#include "AOT/Provider/WindowProvider.h"

#include "Core/Animation/AnimationExtensions.h"
#include "Core/Asset/AssetLink.h"
#include "Core/Audio/AudioMgr.h"
#include "Core/Logger/VLogger.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Engine/Animation/ClipHost.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Template.h"

namespace Veltra::AOT {

using namespace Core;

namespace {

constexpr const char* AwakeClip = "anim_ui_in";
constexpr const char* CloseClip = "anim_ui_out";
constexpr const char* IdleClip = "anim_ui_init";

// `resPath` is relative to "UI/", which is added here, so the setting must not contain that
// prefix.
Ref<SceneObject> loadFromResources(const std::string& address, const std::string& resPath,
                                   const Ref<SceneObject>& parent)
{
    const auto original = Resources::Load<Template>("UI/" + resPath);
    if (!original) {
        VLOG_ERROR_LINE("未找到Resource窗口资源: " + address + ", path: UI/" + resPath);
        return nullptr;
    }
    return original->Instantiate(parent);
}

// Takes its arguments by value because a coroutine can outlive the caller's references while it
// waits.
Task<Ref<SceneObject>> loadByAddress(std::string address, Ref<SceneObject> parent)
{
    const Ref<SceneObject> window = co_await AssetLink::InstantiateAsync(address, parent, false);
    if (!window)
        VLOG_ERROR("未找到窗口资源: " + address);
    co_return window;
}

} // namespace

void WindowAnimProvider::PlayAnimAwake(Ref<SceneObject> content, Action<> onComplete)
{
    if (AnimationExtensions::HasAnimClip(content, AwakeClip))
        AnimationExtensions::PlayAnim(content, AwakeClip, std::move(onComplete));
    else
        onComplete.CallIfSet();
}

void WindowAnimProvider::PlayAnimClose(Ref<SceneObject> content, Action<> onComplete)
{
    if (content && content->GetComponent<ClipHost>())
        AnimationExtensions::PlayAnim(content, CloseClip, std::move(onComplete));
    else
        onComplete.CallIfSet();
}

// Has no callback, so a window without the clip simply stays as it is.
void WindowAnimProvider::PlayAnimIdle(Ref<SceneObject> content)
{
    if (AnimationExtensions::HasAnimClip(content, IdleClip))
        AnimationExtensions::PlayAnim(content, IdleClip);
}

Task<Ref<SceneObject>> WindowLoaderProvider::LoadWindow(std::string address, Ref<SceneObject> parent)
{
    // The load is awaited inside the try, so an exception from the asset system is also caught
    // here and becomes null.
    try {
        Ref<SceneObject> window;
        if (const auto resPath = WindowSetting::Required().GetAddressFromResource(address))
            window = loadFromResources(address, *resPath, parent);
        else
            window = co_await loadByAddress(address, parent);
        // Names the object after its address whichever way it was loaded.
        if (window)
            window->SetName(address);
        co_return window;
    } catch (const std::exception& error) {
        VLOG_ERROR("加载窗口失败: " + address + ", 错误信息: " + error.what());
        co_return nullptr;
    }
}

void WindowSoundProvider::PlaySound(const std::string& soundName)
{
    // An empty name means that the window has no sound.
    if (!soundName.empty())
        AudioMgr::I().PlaySound(soundName);
}

} // namespace Veltra::AOT
