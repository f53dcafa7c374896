#pragma once

#include "Core/Window/WindowBase.h"
#include "Core/Window/WindowBindComponent.h"

namespace Veltra::Core::WindowComponentUtil {

/// The window that the object lies in. Null when there is none, it is not bound yet, or it is not a `T`.
template <class T = WindowBase>
std::shared_ptr<T> GetParentWindow(const Ref<SceneObject>& obj)
{
    const auto binding = obj ? obj->GetComponentInParent<WindowBindComponent>() : nullptr;
    return binding ? std::dynamic_pointer_cast<T>(binding->window()) : nullptr;
}

template <class T = WindowBase>
std::shared_ptr<T> GetParentWindow(const Ref<Component>& component)
{
    return component ? GetParentWindow<T>(component->Owner()) : nullptr;
}

} // namespace Veltra::Core::WindowComponentUtil
