/*
 * Keeps the first component to wake in a per-run slot and hands it out; later ones destroy their
 * own object.
 */
#include "AOT/EnvRef.h"

#include "Engine/Base/RunState.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::AOT {
namespace {

RunState<Ref<EnvRef>> instance;

} // namespace

VELTRA_REGISTER(EnvRef)

Ref<EnvRef> EnvRef::I()
{
    return *instance;
}

void EnvRef::OnWake()
{
    if (*instance)
        Owner()->Destroy();
    else
        *instance = this;
}

} // namespace Veltra::AOT
