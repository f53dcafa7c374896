#pragma once

#include "Engine/Base/TypeInfo.h"
#include "Engine/Content/Asset.h"

namespace Veltra {

class JsonValue;

/// Fills a record from a JSON file, strictly. A field that holds an asset is written as that asset's path.
void ReadRecordFile(TypedPointer record, const AssetFile& file);

/// Lets an asset class with `VELTRA_FIELDS`, such as a settings asset, be loaded from a plain ".json" file:
///
///     const auto& reader = AddRecordReader<WindowSetting>();
template <std::derived_from<Asset> T>
const AssetReader& AddRecordReader()
{
    const auto read = [](const AssetFile& file) {
        const auto asset = std::make_shared<T>();
        ReadRecordFile({&TypeOf<T>(), asset.get()}, file);
        return asset;
    };
    return AssetReader::Add<T>({".json"}, read, AssetReader::Use::OnlyWhenAsked);
}

namespace Detail {
void ReadAssetField(TypedPointer field, const JsonValue& path, const AssetFile& file);
}

} // namespace Veltra
