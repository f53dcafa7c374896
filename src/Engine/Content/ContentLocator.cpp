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
    return AssetReader::For(Entry->Path, type) != nullptr;
}

} // namespace Veltra
