#pragma once

#include "Core/Extension/MetaBag.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core {

/// A bag of values that travels with a scene object. A copy of the object starts with an empty one.
class MetaComponent : public Component, public MetaBag {};

} // namespace Veltra::Core
