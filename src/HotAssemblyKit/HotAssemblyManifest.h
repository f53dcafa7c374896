#pragma once

#include "Engine/Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltra::HotAssemblyKit {

struct HotAssemblyItem {
    std::string fileName{};
    std::string address{};
    std::string sha256{};
    int64_t size = 0;

    VELTRA_FIELDS(HotAssemblyItem, (), fileName, address, sha256, size)
};

/// The game's modules, in the order in which they load.
struct HotAssemblyManifest {
    std::string codeVersion{};
    std::string generatedAtUtc{};
    std::string entryAssemblyAddress{};
    std::vector<HotAssemblyItem> assemblies{};

    VELTRA_FIELDS(HotAssemblyManifest, (), codeVersion, generatedAtUtc, entryAssemblyAddress, assemblies)
};

/// The metadata images that ship in the app, relative to their folder.
struct AotMetadataManifest {
    std::vector<std::string> files{};

    VELTRA_FIELDS(AotMetadataManifest, (), files)
};

/// Reads either manifest. A text that is not one is an `InvalidOperationError` with `message` and the cause inside.
template <class Manifest>
Manifest ReadManifest(std::string_view json, const std::string& message)
{
    try {
        return Json::Read<Manifest>(json);
    } catch (const FormatError&) {
        throw InvalidOperationError(message, std::current_exception());
    }
}

} // namespace Veltra::HotAssemblyKit
