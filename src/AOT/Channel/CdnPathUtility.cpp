/*
 * Joins the build's CDN address, resource folder and channel into the paths used for catalogs and
 * loose pictures.
 */
#include "AOT/Channel/CdnPathUtility.h"

#include "AOT/Channel/ChannelData.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

namespace Veltra::AOT {
namespace {

std::string resFolder()
{
    return std::string(Strings::Trim(ChannelData::ResFolderFlag()));
}

std::string cdnPath()
{
    return ChannelData::CDNUrl() + "/T7_Prod";
}

} // namespace

std::string CdnPathUtility::GetCdnBaseUrl()
{
    const std::string origin = ChannelData::CDNUrl();
    const std::string folder = resFolder();
    // Without this check, a missing part would still give a path that looks complete; callers can
    // test for empty instead.
    if (Strings::IsBlank(origin) || folder.empty())
        return "";
    // Trimming keeps a trailing slash in the setting from doubling.
    return Format("{0}/{1}/{2}", Strings::TrimEnd(origin, "/"), folder, ChannelData::GetIssueChannel());
}

std::string CdnPathUtility::GetServerTag()
{
    // Turns "T7_Prod/V4" into "T7_Prod_V4".
    return Strings::Replace(Strings::Replace(resFolder(), "/", "_"), "\\", "_");
}

std::string PathUtility::GetShareImgPath()
{
    return cdnPath() + "/Share";
}

std::string PathUtility::GetServiceImgPath()
{
    return cdnPath() + "/Service";
}

} // namespace Veltra::AOT
