#pragma once

#include "Bridge/Platform/PlatformLaunchOptions.h"
#include "Engine/Base/Delegate.h"

namespace Veltra::Bridge {

/// Listeners for the app's return to the foreground and its going to the background. Any thread may add and remove
/// them; they are called on the main thread, once for each time that they were added.
class AndroidLifecycle {
public:
    /// The app passes no options.
    using ShowListener = Action<const std::optional<PlatformLaunchOptions>&>;

    static void OnShow(const ShowListener& callback);
    static void OffShow(const ShowListener& callback);
    static void OnHide(const Action<>& callback);
    static void OffHide(const Action<>& callback);
};

} // namespace Veltra::Bridge
