/*
 * Works out where the page images of an agreement are found: the shared settings are loaded on
 * demand, and each page's address is joined from a base URL, a folder and an index.
 */
#include "Core/UI/Agreement/AgreementSetting.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/RunState.h"
#include "Engine/Content/RecordAsset.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Settings.h"

namespace Veltra::Core {
namespace {

[[maybe_unused]] const auto& reader = AddRecordReader<AgreementSetting>();
RunState<std::shared_ptr<AgreementSetting>> instance;

std::string withoutClosingSlashes(const std::string& url)
{
    // For an empty text or one of slashes alone, the search gives `npos`, and adding 1 wraps to 0,
    // so the result is empty.
    return url.substr(0, url.find_last_not_of('/') + 1);
}

} // namespace

AgreementSetting::AgreementSetting()
    : BaseUrl(withoutClosingSlashes(Settings::Get("VELTRA_CDN_URL")) + "/T7_Debug/Agreement/v2")
{}

std::shared_ptr<AgreementSetting> AgreementSetting::I()
{
    // A failed load leaves this null, so the next call tries again.
    if (!*instance)
        *instance = Resources::Load<AgreementSetting>("Settings/AgreementSetting");
    return *instance;
}

AgreementData::AgreementData(AgreementConfig config, const std::string& baseUrl)
    : _baseUrl(withoutClosingSlashes(baseUrl)), _config(std::move(config))
{}

std::string AgreementData::GetImageUrl(int32_t index) const
{
    return Format("{0}/{1}/{2}.jpg", _baseUrl, _config.Folder, index);
}

} // namespace Veltra::Core
