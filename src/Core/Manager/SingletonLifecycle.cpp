/*
 * Keeps one hook in a function-local static and hands it out by reference, so assigning to the
 * result installs it.
 */
#include "Core/Manager/SingletonLifecycle.h"

#include "Engine/Base/RunState.h"

namespace Veltra::Core {

Action<const std::type_info&, Action<>>& SingletonLifecycle::OnInstanceCreated()
{
    static RunState<Action<const std::type_info&, Action<>>> hook;
    return *hook;
}

} // namespace Veltra::Core
