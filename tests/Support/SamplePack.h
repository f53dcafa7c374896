#pragma once

#include <string>

namespace Veltra {

/// The bytes of the sample's module, as the build made it.
std::string SampleModule();

/// Packs the sample's content with `module` into the CDN folder `cdn`, beside what is there. Throws when that fails.
void PackSample(const std::string& cdn, const std::string& module);

} // namespace Veltra
