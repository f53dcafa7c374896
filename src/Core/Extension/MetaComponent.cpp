#include "Core/Extension/MetaComponent.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(MetaComponent)

} // namespace Veltra::Core
