/*
 * Forwards frame callbacks to the bound window, and drops them while there is none or once it is
 * destroyed.
 */
#include "Core/Window/WindowBindComponent.h"

#include "Core/Window/WindowBase.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(WindowBindComponent)

void WindowBindComponent::OnUpdate()
{
    if (_window && !_window->isDestroyed())
        _window->DoUpdate();
}

void WindowBindComponent::OnLateUpdate()
{
    if (!_window || _window->isDestroyed())
        return;
    // The hook runs first, so that children it marks dirty are sorted in this same frame.
    _window->DoLateUpdate();
    if (_window->IsChildrenSortingOrderDirty())
        _window->UpdateChildrenSortingOrder();
}

} // namespace Veltra::Core
