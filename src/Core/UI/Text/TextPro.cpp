/*
 * Registers `TextPro` as a component, with the behaviour of `TextProBase`.
 */
#include "Core/UI/Text/TextPro.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(TextPro)

} // namespace Veltra::Core::UI
