#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Modules/Module.h"

#include <string_view>

namespace Veltra::HotAssemblyKit {

/// Loads the game's downloaded code. Main thread only.
class HotAssemblyLoader {
public:
    static constexpr std::string_view ManifestSlot = "hotasm_manifest";

    /// Answers the entry module, never null.
    ///
    /// On the first launch (`initial`) it takes in the app's metadata images and then loads the manifest's modules in
    /// order, each only after its SHA-256 has matched. A re-launch gets the same module again, and an editor the
    /// compiled-in module "HotUpdate". Fails with `InvalidOperationError`; modules that were loaded by then stay.
    static Task<const Module*> PrepareAndLoadHotUpdateAssemblyAsync(bool initial);
};

} // namespace Veltra::HotAssemblyKit
