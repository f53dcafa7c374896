#include "Core/Window/Stock/UI_Tips.h"

#include "Core/Animation/AnimationExtensions.h"
#include "Core/UI/Text/UIExtension.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(TipsBindComponent)

void UI_Tips::OnAwake()
{
    _uiComp = GetSceneObject()->GetComponent<TipsBindComponent>();
}

void UI_Tips::OnRefresh()
{
    // A close cannot be called off, so the new tip would vanish with this toast. It gets one of its own afterwards.
    if (IsClosing()) {
        _isAskedForWhileClosing = true;
        return;
    }
    render();
    AnimationExtensions::PlayAnim(GetSceneObject(), "anim_ui_in");
}

void UI_Tips::OnDestroy()
{
    cancelPrevTask();
    if (_isAskedForWhileClosing)
        WindowMgr::I().OpenWindow<UI_Tips>(Parameter()).Forget();
}

void UI_Tips::render()
{
    const auto [content, duration] = GetData<Tip>();
    UIExtension::SetText(_uiComp->TxtTxt, content);
    closeAfter(std::max(0.0f, duration)).Forget();
}

Task<> UI_Tips::closeAfter(float duration)
{
    const auto pinned = shared_from_this();
    cancelPrevTask();
    const CancellationToken token = _cts.emplace().Token();
    try {
        co_await Delay(duration, Clock::Scaled, token);
    } catch (const CancelledError&) {
        co_return;
    }
    CloseWindow();
}

void UI_Tips::cancelPrevTask()
{
    if (const auto pending = std::exchange(_cts, std::nullopt))
        pending->Cancel();
}

} // namespace Veltra::Core
