#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Modules/Module.h"

#include <string_view>

namespace Veltra {

enum class MetadataResult { Ok, BadImage };
VELTRA_ENUM(MetadataResult, Ok, BadImage)

/// Brings downloaded code into the process. Main thread only.
namespace ModuleRuntime {

/// Takes in a metadata image, which tells the interface version of one of this program's framework libraries.
MetadataResult AddMetadata(std::string_view image);

/// Loads a module from exactly these bytes, which the caller has verified, and runs its static initialisers. The
/// module stays for the life of the process; loading the same bytes again answers the same module.
///
/// Throws `InvalidOperationError`, before any of the module's code has run, when the image is not a whole module or
/// was built against an interface version that no metadata image vouches for.
const Module& Load(std::string_view image);

} // namespace ModuleRuntime
} // namespace Veltra
