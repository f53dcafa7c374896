#pragma once

#include "Engine/Scene/SceneObject.h"

/// Chores on scene objects and components. One that is none or destroyed is "missing"; an operation that does not
/// say it accepts a missing one throws `NullReferenceError` for it.
namespace Veltra::Core::SceneObjectExtension {

template <std::derived_from<Component> T>
Ref<T> GetOrAddComponent(const Ref<SceneObject>& object)
{
    const Ref<T> found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}

/// The first `T`, if there is one, goes at the end of the frame.
template <std::derived_from<Component> T>
Ref<SceneObject> RemoveComponent(const Ref<SceneObject>& object)
{
    if (const Ref<T> found = object->GetComponent<T>())
        found->Destroy();
    return object;
}

/// These two ignore a missing one.
void SetActive(const Ref<SceneObject>& object, bool isActive);
void SetActive(const Ref<Component>& component, bool isActive);

/// The own flag of the component's object, whatever its parents'; false for a missing component.
bool IsActive(const Ref<Component>& component);

Ref<SceneObject> SetTag(const Ref<SceneObject>& object, std::string tag);

/// The object itself or a descendant, active or not, depth first.
Ref<SceneObject> FindChildByName(const Ref<SceneObject>& object, std::string_view name);

/// As in "Panel/Item/Icon (SceneObject)".
std::string GetComponentFullPath(const Ref<SceneObject>& object);

/// They go at the end of the frame.
void DestroyAllChildren(const Ref<SceneObject>& object);
/// Ignores a missing object.
void Destroy(const Ref<SceneObject>& object, float delay = 0);

/// For the particle emitters on the object and below it, active or not. These four accept a missing object.
void PlayAllParticleSystems(const Ref<SceneObject>& object);
/// Live particles run out.
void StopAllParticleSystems(const Ref<SceneObject>& object);
void ClearAllParticleSystems(const Ref<SceneObject>& object);
bool IsAnyParticlePlaying(const Ref<SceneObject>& object);

} // namespace Veltra::Core::SceneObjectExtension
