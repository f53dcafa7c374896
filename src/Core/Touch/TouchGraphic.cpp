#include "Core/Touch/TouchGraphic.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(TouchGraphic)

} // namespace Veltra::Core
