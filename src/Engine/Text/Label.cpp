/*
 * Registers the label component, whose code is all in its header.
 */
#include "Engine/Text/Label.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(Label)

} // namespace Veltra
