#include "Core/Extension/SceneObjectExtension.h"

#include "Engine/Particles/ParticleEmitter.h"

#include <algorithm>

namespace Veltra::Core::SceneObjectExtension {
namespace {

std::vector<Ref<ParticleEmitter>> emittersOf(const Ref<SceneObject>& object)
{
    if (!object)
        return {};
    return object->GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
}

} // namespace

void SetActive(const Ref<SceneObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

void SetActive(const Ref<Component>& component, bool isActive)
{
    if (component)
        SetActive(component->Owner(), isActive);
}

bool IsActive(const Ref<Component>& component)
{
    return component && component->Owner()->IsActive();
}

Ref<SceneObject> SetTag(const Ref<SceneObject>& object, std::string tag)
{
    object->SetTag(std::move(tag));
    return object;
}

Ref<SceneObject> FindChildByName(const Ref<SceneObject>& object, std::string_view name)
{
    if (object->Name() == name)
        return object;
    for (const auto& child : object->ChildrenInPlace())
        if (Ref<SceneObject> found = FindChildByName(child.get(), name))
            return found;
    return nullptr;
}

std::string GetComponentFullPath(const Ref<SceneObject>& object)
{
    return object->Path() + " (" + TypeName<SceneObject>() + ")";
}

void DestroyAllChildren(const Ref<SceneObject>& object)
{
    for (const Ref<SceneObject>& child : object->Children())
        child->Destroy();
}

void Destroy(const Ref<SceneObject>& object, float delay)
{
    if (object)
        object->Destroy(delay);
}

void PlayAllParticleSystems(const Ref<SceneObject>& object)
{
    for (const auto& emitter : emittersOf(object))
        emitter->Play(ParticleEmitter::Reach::ThisOnly);
}

void StopAllParticleSystems(const Ref<SceneObject>& object)
{
    for (const auto& emitter : emittersOf(object))
        emitter->Stop(ParticleEmitter::Reach::ThisOnly);
}

void ClearAllParticleSystems(const Ref<SceneObject>& object)
{
    for (const auto& emitter : emittersOf(object))
        emitter->Clear(ParticleEmitter::Reach::ThisOnly);
}

bool IsAnyParticlePlaying(const Ref<SceneObject>& object)
{
    return std::ranges::any_of(emittersOf(object), [](const auto& emitter) { return emitter->IsPlaying(); });
}

} // namespace Veltra::Core::SceneObjectExtension
