#pragma once

#include "Core/Manager/Singleton.h"
#include "Core/Touch/TouchListenerOpt.h"
#include "Core/Touch/TouchListenerType.h"
#include "Engine/Scene/SceneObject.h"

#include <map>
#include <unordered_map>

namespace Veltra::Core {

class TouchListener;

/// Binds callbacks to the gestures on scene objects. A binding ends with its object. Main thread only.
///
///     TouchSystem::I().OnClick(BtnSure, {this, &AlertBindComponent::onSure});
class TouchSystem : public Singleton<TouchSystem> {
public:
    /// Receives the object that it was bound to.
    using Callback = Action<const Ref<SceneObject>&>;

    /// Replaces what was bound to that gesture on `target`. `param` applies to all of the target's gestures from now
    /// on. A missing target or callback is a warning, and binds nothing.
    TouchSystem& On(TouchListenerType type, const Ref<SceneObject>& target, Callback callback,
                    const TouchListenerOpt& param = TouchListenerOpt::Default());

    TouchSystem& OnClick(const Ref<SceneObject>& target, Callback callback,
                         const TouchListenerOpt& param = TouchListenerOpt::Default());
    TouchSystem& OnSingleTap(const Ref<SceneObject>& target, Callback callback,
                             const TouchListenerOpt& param = TouchListenerOpt::Default());
    TouchSystem& OnDoubleTap(const Ref<SceneObject>& target, Callback callback,
                             const TouchListenerOpt& param = TouchListenerOpt::Default());
    TouchSystem& OnLongPress(const Ref<SceneObject>& target, Callback callback,
                             const TouchListenerOpt& param = TouchListenerOpt::Default());
    /// Needs `Draggable` in the target's first binding.
    TouchSystem& OnDragStart(const Ref<SceneObject>& target, Callback callback,
                             const TouchListenerOpt& param = TouchListenerOpt::Default());

    /// The recognizer stays on the object, with whatever subscribed to it directly.
    void Off(const Ref<SceneObject>& target, TouchListenerType type);
    void Off(const Ref<SceneObject>& target);

    /// Destroys the recognizer of every bound object.
    void ClearAll();

    /// Empty when nothing is bound.
    Callback GetActionByTarget(const Ref<SceneObject>& target, TouchListenerType type) const;

    /// Objects with a binding, for leak checks.
    size_t TargetCount() const { return _bindings.size(); }

private:
    struct Binding {
        Ref<TouchListener> Listener;
        std::map<TouchListenerType, Callback> Callbacks;
        Action<> OnListenerDestroyed;
    };

    Binding& bindingOf(const Ref<SceneObject>& target, const TouchListenerOpt& param);

    std::unordered_map<Ref<SceneObject>, Binding> _bindings;
};

} // namespace Veltra::Core
