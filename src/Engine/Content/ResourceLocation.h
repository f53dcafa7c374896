#pragma once

#include <string>
#include <string_view>

namespace Veltra {

/// Something that the content system is about to read, and where it would look for it.
struct ResourceLocation {
    /// The settings that initialisation reads first have this key, provider and type.
    static constexpr std::string_view RuntimeDataKey = "RuntimeData";
    static constexpr std::string_view JsonProvider = "Veltra.JsonProvider";
    static constexpr std::string_view RuntimeDataType = "ContentRuntimeData";

    static constexpr std::string_view CatalogProvider = "Veltra.CatalogProvider";
    static constexpr std::string_view AssetProvider = "Veltra.AssetProvider";

    /// An asset's address.
    std::string PrimaryKey;
    std::string ProviderId;
    std::string ResourceType;
    /// A path or a URL.
    std::string InternalAddress;
};

} // namespace Veltra
