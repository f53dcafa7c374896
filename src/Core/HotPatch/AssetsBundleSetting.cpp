#include "Core/HotPatch/AssetsBundleSetting.h"

#include "Engine/Base/RunState.h"
#include "Engine/Content/RecordAsset.h"
#include "Engine/Content/Resources.h"

namespace Veltra::Core {
namespace {

[[maybe_unused]] const auto& reader = AddRecordReader<AssetsBundleSetting>();
RunState<std::shared_ptr<AssetsBundleSetting>> instance;

} // namespace

AssetsBundleSetting& AssetsBundleSetting::I()
{
    if (!*instance)
        *instance = Resources::Load<AssetsBundleSetting>("Settings/AssetsBundleSetting");
    if (!*instance)
        *instance = std::make_shared<AssetsBundleSetting>();
    return **instance;
}

} // namespace Veltra::Core
