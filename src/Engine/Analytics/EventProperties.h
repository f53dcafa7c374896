#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/OrderedMap.h"

namespace Veltra {

using EventProperties = OrderedMap<std::string, AnyValue>;

} // namespace Veltra
