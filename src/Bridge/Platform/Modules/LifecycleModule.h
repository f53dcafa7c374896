#pragma once

#include "Bridge/Host/PlatformHost.h"
#include "Bridge/Platform/Android/AndroidLifecycle.h"

namespace Veltra::Bridge {

/// The app's coming, going and ending.
class LifecycleModule {
public:
    using ShowListener = AndroidLifecycle::ShowListener;

    /// Registers `ChannelConfig::WeChatAppId`, then calls back at once.
    void Init(const Action<>& callback) const;

    // The return to the foreground and the going to the background; see `AndroidLifecycle`.
    void OnShow(const ShowListener& callback) const { AndroidLifecycle::OnShow(callback); }
    void OffShow(const ShowListener& callback) const { AndroidLifecycle::OffShow(callback); }
    void OnHide(const Action<>& callback) const { AndroidLifecycle::OnHide(callback); }
    void OffHide(const Action<>& callback) const { AndroidLifecycle::OffHide(callback); }

    /// The `PlatformHost` warns, with a level. The app never does.
    void OnMemoryWarning(const Action<double>& callback) const { PlatformHost::Current().MemoryWarned.Add(callback); }
    void OffMemoryWarning(const Action<double>& callback) const
    {
        PlatformHost::Current().MemoryWarned.Remove(callback);
    }
    /// The app has no host whose garbage it could collect.
    void GCCollect() const {}

    void ExitMiniProgram() const;
    /// The app cannot restart itself, and only quits.
    void RestartMiniProgram() const { ExitMiniProgram(); }
};

} // namespace Veltra::Bridge
