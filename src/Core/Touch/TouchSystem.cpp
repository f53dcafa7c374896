/*
 * Keeps one binding per scene object: its listener, the callback for each bound gesture, and an
 * action that ends the binding when the listener is destroyed. `On` finds or creates the binding
 * and subscribes the callback; both forms of `Off` undo that. A callback sits both in `_bindings`
 * and in the listener's gesture, so the two must be changed together.
 */
#include "Core/Touch/TouchSystem.h"

#include "Core/Logger/VLogger.h"
#include "Core/Touch/TouchListenerDraggable.h"
#include "Core/Touch/TouchTransition.h"

namespace Veltra::Core {
namespace {

Ref<TouchListener> getOrAddListener(SceneObject& target, bool draggable)
{
    // A listener already on the object wins whatever `draggable` says; the flag counts only when
    // one is created here.
    if (const Ref<TouchListener> present = target.GetComponent<TouchListener>())
        return present;
    if (draggable)
        return target.AddComponent<TouchListenerDraggable>();
    return target.AddComponent<TouchListener>();
}

} // namespace

TouchSystem& TouchSystem::On(TouchListenerType type, const Ref<SceneObject>& target, Callback callback,
                             const TouchListenerOpt& param)
{
    if (!target) {
        VLOG_WARNING("[TouchSystem] Target SceneObject is null");
        return *this;
    }
    if (!callback) {
        VLOG_WARNING("[TouchSystem] Callback is null for " + target->Name());
        return *this;
    }

    Binding& binding = bindingOf(target, param);
    binding.Listener->Initialize(param);
    TouchListener::Gesture& gesture = binding.Listener->EventOf(type);
    // The map takes a copy and hands back the previous callback, which leaves the gesture. Binding
    // A and then B to a click leaves only B in both places. The move must wait for the next line,
    // because `callback` is still needed here.
    gesture.Remove(std::exchange(binding.Callbacks[type], callback));
    gesture.Add(std::move(callback));

    // This follows the binding because `Init` looks for the listener on the object, which
    // `bindingOf` may only just have added.
    if (const Ref<TouchTransition> feedback = target->GetComponent<TouchTransition>())
        feedback->Init();
    return *this;
}

TouchSystem& TouchSystem::OnClick(const Ref<SceneObject>& target, Callback callback, const TouchListenerOpt& param)
{
    return On(TouchListenerType::Click, target, std::move(callback), param);
}

TouchSystem& TouchSystem::OnSingleTap(const Ref<SceneObject>& target, Callback callback, const TouchListenerOpt& param)
{
    return On(TouchListenerType::SingleTap, target, std::move(callback), param);
}

TouchSystem& TouchSystem::OnDoubleTap(const Ref<SceneObject>& target, Callback callback, const TouchListenerOpt& param)
{
    return On(TouchListenerType::DoubleTap, target, std::move(callback), param);
}

TouchSystem& TouchSystem::OnLongPress(const Ref<SceneObject>& target, Callback callback, const TouchListenerOpt& param)
{
    return On(TouchListenerType::LongPress, target, std::move(callback), param);
}

TouchSystem& TouchSystem::OnDragStart(const Ref<SceneObject>& target, Callback callback, const TouchListenerOpt& param)
{
    return On(TouchListenerType::DragStart, target, std::move(callback), param);
}

void TouchSystem::Off(const Ref<SceneObject>& target, TouchListenerType type)
{
    const auto found = _bindings.find(target);
    if (found == _bindings.end())
        return;
    Binding& binding = found->second;
    // The extracted node still holds the callback, which is needed to find the matching
    // subscription. It is empty when the gesture was not bound.
    if (const auto unbound = binding.Callbacks.extract(type))
        binding.Listener->EventOf(type).Remove(unbound.mapped());
    // After the last gesture, the full `Off` also unregisters the destruction action and drops the
    // map entry.
    if (binding.Callbacks.empty())
        Off(target);
}

void TouchSystem::Off(const Ref<SceneObject>& target)
{
    const auto unbound = _bindings.extract(target);
    // With the listener gone there is nothing to unsubscribe from, and the extraction alone has
    // ended the binding.
    if (!unbound || !unbound.mapped().Listener)
        return;
    const Binding& binding = unbound.mapped();
    // The listener stays on the object, so its token must forget this binding's action; a later
    // binding registers its own.
    binding.Listener->DestructionToken().Unregister(binding.OnListenerDestroyed);
    for (const auto& [type, callback] : binding.Callbacks)
        binding.Listener->EventOf(type).Remove(callback);
}

// The map is emptied before the first listener is destroyed, so an `Off` run by a destruction
// token finds no entry and cannot alter the container being iterated.
void TouchSystem::ClearAll()
{
    // At once, or a binding made later in this frame would pick up a doomed recognizer.
    for (const auto& [target, binding] : std::exchange(_bindings, {}))
        if (binding.Listener)
            binding.Listener->DestroyNow();
}

TouchSystem::Callback TouchSystem::GetActionByTarget(const Ref<SceneObject>& target, TouchListenerType type) const
{
    const auto binding = _bindings.find(target);
    if (binding == _bindings.end())
        return nullptr;
    const auto bound = binding->second.Callbacks.find(type);
    return bound == binding->second.Callbacks.end() ? nullptr : bound->second;
}

TouchSystem::Binding& TouchSystem::bindingOf(const Ref<SceneObject>& target, const TouchListenerOpt& param)
{
    // A new entry starts with a null listener, so the branch below fills it. The returned
    // reference survives rehashing, but not the removal of the entry.
    Binding& binding = _bindings[target];
    if (!binding.Listener) {
        binding.Listener = getOrAddListener(*target, param.Draggable);
        // The token also tells of an object that was never active, which gets no `OnDestroy`.
        binding.OnListenerDestroyed = {this, [this, target] { Off(target); }};
        binding.Listener->DestructionToken().Register(binding.OnListenerDestroyed);
    }
    return binding;
}

} // namespace Veltra::Core
