/*
 * Fills a record from a file's JSON and turns each path that stands for an asset into a dependency
 * of that file.
 */
#include "Engine/Content/RecordAsset.h"

#include "Engine/Json/Json.h"

namespace Veltra {

void ReadRecordFile(TypedPointer record, const AssetFile& file)
{
    const auto readAsset = [&](TypedPointer field, const JsonValue& path, const std::string&) {
        Detail::ReadAssetField(field, path, file);
    };
    Json::ReadTextInto(record, file.Bytes, {.Strict = true, .ReadOther = readAsset});
}

void Detail::ReadAssetField(TypedPointer field, const JsonValue& path, const AssetFile& file)
{
    if (field.Type->Kind != TypeKind::Asset)
        throw FormatError("a file cannot set a " + TypeName(*field.Type->Id));
    // A JSON null clears the field and asks for no dependency.
    field.Type->SetAsset(field.Value, path.IsNull() ? nullptr : file.Dependency(path.AsText(), *field.Type->Target));
}

} // namespace Veltra
