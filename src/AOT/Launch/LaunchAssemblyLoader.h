#pragma once

#include <string>

namespace Veltra {
class Module;
}

namespace Veltra::AOT {

/// Hands over to the game by calling `HotUpdate::HotUpdateEntry::Run`. A missing module, class or method is logged
/// under `flowTag`; what `Run` throws reaches the caller.
class LaunchAssemblyLoader {
public:
    static void RunHotUpdateAssembly(const std::string& flowTag, const Module* assembly);
    /// For the module "HotUpdate" that is compiled in.
    static void RunHotUpdateAssembly(const std::string& flowTag);
};

} // namespace Veltra::AOT
