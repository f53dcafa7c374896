#pragma once

#include "Engine/Base/Delegate.h"

#include <typeinfo>

namespace Veltra::Core {

/// Lets the game keep a registry of the plain singletons, to reset them all at a logout for example.
struct SingletonLifecycle {
    /// An empty slot to assign at start-up. It is called after each singleton's `Initialize`, on the thread that
    /// made it, with the singleton's type and its `DoDestroyCallback`.
    static Action<const std::type_info&, Action<>>& OnInstanceCreated();
};

} // namespace Veltra::Core
