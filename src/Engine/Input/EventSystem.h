#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

/// Turns the events of `Input` into calls of the interfaces in PointerHandlers.h and KeyboardHandler.h. It needs no
/// set-up. An exception from a handler is logged, and the other handlers still run.
class EventSystem {
public:
    /// Screen pixels that a pressed pointer must travel for a drag to begin.
    static constexpr float DragThreshold = 10;

    /// `object` or its nearest ancestor with an active, enabled `Handler`; none when there is none.
    template <class Handler>
    static Ref<SceneObject> FindHandler(Ref<SceneObject> object)
    {
        for (; object; object = object->Parent())
            for (const auto& component : object->ComponentsInPlace())
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                    return object;
        return nullptr;
    }

    /// Calls each active, enabled handler on `object` itself, which may be none or destroyed. Together with
    /// `FindHandler` this passes an event on to an ancestor:
    ///
    ///     EventSystem::Send(EventSystem::FindHandler<IDragHandler>(Owner()->Parent()), &IDragHandler::OnDrag, event);
    template <class Handler, class... Parameters, class... Args>
    static void Send(const Ref<SceneObject>& object, void (Handler::*call)(Parameters...), const Args&... args)
    {
        if (!object)
            return;
        for (const Ref<Component>& component : object->GetComponents<Component>())
            if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsActiveAndEnabled())
                RunGuarded([&] { (handler->*call)(args...); });
    }

    /// The object that receives what is typed. A press outside it takes the focus away.
    static Ref<SceneObject> Focus();
    static void SetFocus(const Ref<SceneObject>& object);

private:
    friend class Input;

    static void deliver(const PointerInput& input);
    static void deliver(const WheelInput& input);
    static void deliver(const TextInput& input);
    static void deliver(EditKey key);
    static void followHeldPointers();
};

} // namespace Veltra
