#include "Engine/Native/IosLibrary.h"

#include "Engine/Base/Replaceable.h"
#include "Engine/Host/Device.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/UrlHandler.h"

namespace Veltra {
namespace {

constexpr int32_t TrackingAuthorized = 3;
constexpr int32_t CellularAndWiFi = 2;

Replaceable<IosLibrary> current;

} // namespace

IosLibrary& IosLibrary::Current()
{
    return current.Get();
}

void IosLibrary::Install(std::shared_ptr<IosLibrary> library)
{
    current.Set(std::move(library));
}

void IosLibrary::_requestATTAuthorizationWithCallback(TrackingCallback callback)
{
    callback.CallIfSet(TrackingAuthorized, Device::UniqueId().c_str());
}

int32_t IosLibrary::_getATTAuthorizationStatus()
{
    return TrackingAuthorized;
}

void IosLibrary::_checkNetworkPermission()
{
    _onPermission.CallIfSet(CellularAndWiFi);
}

void IosLibrary::_openWebUrl(const std::string& url, const std::string&)
{
    if (!url.empty())
        UrlHandler::Open(url);
}

std::string IosLibrary::_getTextFromClipboard()
{
    return Clipboard::Text();
}

void IosLibrary::_copyTextToClipboard(const std::string& text)
{
    Clipboard::SetText(text);
}

bool IosLibrary::_shareImageToWeChat(const std::string&, const std::string&, int32_t)
{
    return false;
}

bool IosLibrary::_shareWebPageToWeChat(const std::string&, const std::string&, const std::string&, const std::string&,
                                       int32_t)
{
    return false;
}

} // namespace Veltra
