#pragma once

#include "Engine/Async/Task.h"

namespace Veltra::HotAssemblyKit {

/// Hands the module runtime the metadata images in the streaming assets, which may be a folder or a URL.
/// Fails with `InvalidOperationError` when there are none.
Task<> LoadMetadataAssembliesAsync();

} // namespace Veltra::HotAssemblyKit
