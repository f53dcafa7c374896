#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

/// The object that a clip plays on, given as the object itself or as any of its components.
struct AnimTarget {
    /// None when what was given is none or destroyed.
    Ref<SceneObject> Object;

    AnimTarget(std::nullptr_t) {}
    AnimTarget(SceneObject* object) : Object(object) {}
    AnimTarget(const Component* comp) : Object(comp && !comp->IsDestroyed() ? comp->Owner() : nullptr) {}

    template <class T>
    AnimTarget(const Ref<T>& objectOrComponent) : AnimTarget(objectOrComponent.Get())
    {}
};

} // namespace Veltra::Core
