#include "Engine/Content/ContentLocator.h"

namespace Veltra {

std::shared_ptr<Asset> LocatedEntry::ReadyAsset() const
{
    const auto found = Locator->ReadyAssets.find(Entry->Address);
    return found == Locator->ReadyAssets.end() ? nullptr : found->second;
}

bool LocatedEntry::Offers(const std::type_info& type) const
{
    if (const Asset* asset = ReadyAsset().get())
        return type == typeid(Asset) || type == typeid(*asset);

    // A template ends in ".json" too, but is no text: only the readers of the file's longest known ending count.
    const AssetReader* reader = AssetReader::For(Entry->Path, type);
    const AssetReader* usual = AssetReader::For(Entry->Path);
    return reader && (!usual || reader->PathOf(Entry->Path) == usual->PathOf(Entry->Path));
}

} // namespace Veltra
