#include "Bridge/Platform/Android/AndroidLifecycle.h"

#include "Core/Manager/FrameLoopMgr.h"
#include "Engine/Async/Threads.h"
#include "Engine/Base/RunState.h"
#include <mutex>

namespace Veltra::Bridge {

namespace {

/// Listeners that hook into the frame-loop manager's pause listeners when the first one comes.
template <class... Args>
class PauseRelay {
public:
    void Add(const Action<Args...>& listener, void (*onPause)(bool))
    {
        if (!listener)
            return;
        if (!_isHooked.exchange(true))
            hook(onPause);
        const std::lock_guard lock(_mutex);
        _listeners.Add(listener);
    }

    void Remove(const Action<Args...>& listener)
    {
        const std::lock_guard lock(_mutex);
        _listeners.Remove(listener);
    }

    /// A copy, so that the listeners run without the lock.
    DelegateList<Args...> Listeners()
    {
        const std::lock_guard lock(_mutex);
        return _listeners;
    }

private:
    static void hook(void (*onPause)(bool))
    {
        const auto addListener = [onPause] { Core::FrameLoopMgr::I().AddApplicationPauseListener(onPause); };
        if (IsMainThread())
            addListener();
        else
            PostToMainThread(addListener);
    }

    std::mutex _mutex;
    DelegateList<Args...> _listeners;
    std::atomic<bool> _isHooked = false;
};

RunState<PauseRelay<const std::optional<PlatformLaunchOptions>&>> _onShow;
RunState<PauseRelay<>> _onHide;

} // namespace

void AndroidLifecycle::OnShow(const ShowListener& callback)
{
    _onShow->Add(callback, [](bool isPaused) {
        if (!isPaused)
            _onShow->Listeners()(std::nullopt);
    });
}

void AndroidLifecycle::OffShow(const ShowListener& callback)
{
    _onShow->Remove(callback);
}

void AndroidLifecycle::OnHide(const Action<>& callback)
{
    _onHide->Add(callback, [](bool isPaused) {
        if (isPaused)
            _onHide->Listeners()();
    });
}

void AndroidLifecycle::OffHide(const Action<>& callback)
{
    _onHide->Remove(callback);
}

} // namespace Veltra::Bridge
