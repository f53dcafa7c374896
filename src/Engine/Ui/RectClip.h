#pragma once

#include "Engine/Scene/Component.h"

namespace Veltra {

/// While enabled, the graphics beneath its object are drawn and hit only inside the object's rectangle. Nested clips
/// intersect. A rotated clip cuts at the upright rectangle around it.
class RectClip : public Component {};

} // namespace Veltra
