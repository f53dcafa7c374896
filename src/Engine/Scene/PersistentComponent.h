#pragma once

#include "Engine/Base/RunState.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra {

/// The one `T` of the run, on an object of that name that survives scene loads. It is made on first use, and again
/// when it has been destroyed.
template <std::derived_from<Component> T>
T& PersistentComponent(std::string_view objectName)
{
    static RunState<Ref<T>> instance;
    if (!*instance) {
        const Ref<SceneObject> host = SceneObject::Create(std::string(objectName));
        host->KeepAcrossScenes();
        *instance = host->AddComponent<T>();
    }
    return **instance;
}

} // namespace Veltra
