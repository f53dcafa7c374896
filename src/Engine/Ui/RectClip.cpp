/*
 * Registers `RectClip` as a component; it adds no behaviour here.
 */
#include "Engine/Ui/RectClip.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra {

VELTRA_REGISTER(RectClip)

} // namespace Veltra
