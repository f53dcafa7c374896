#pragma once

#include "Engine/Base/Delegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Veltra {

/// The functions of the app's iOS library, under their native names. This class is what every other build has in its
/// place; an iOS package installs a subclass that forwards to the library. Callbacks run on the main thread.
class IosLibrary {
public:
    /// The status, and the device's id or null.
    using TrackingCallback = Action<int32_t, const char*>;
    using PermissionCallback = Action<int32_t>;
    using TextCallback = Action<const std::string&>;

    static IosLibrary& Current();
    /// Before the first bridge is made, as each hands over its callbacks only once.
    static void Install(std::shared_ptr<IosLibrary> library);

    virtual ~IosLibrary() = default;

    /// Whether this is an iOS build.
    virtual bool IsPresent() const { return false; }

    // Tracking authorisation. Here: authorised at once, with `Device::UniqueId`.
    virtual void _setATTCallback(TrackingCallback callback) { _onTracking = std::move(callback); }
    virtual void _requestATTAuthorization() { _requestATTAuthorizationWithCallback(_onTracking); }
    virtual void _requestATTAuthorizationWithCallback(TrackingCallback callback);
    virtual const char* _getCachedDeviceIdentifier() { return nullptr; }
    virtual int32_t _getATTAuthorizationStatus();

    // Network permission. Here: cellular and WiFi, at once.
    virtual void _setNetworkPermissionCallback(PermissionCallback callback) { _onPermission = std::move(callback); }
    virtual void _checkNetworkPermission();
    virtual void _reqAuthNetworkSettings() {}
    virtual void _startNetworkPermissionMonitoring() {}
    virtual void _stopNetworkPermissionMonitoring() {}

    // Utilities. Here: the system's browser and clipboard, and no haptics.
    virtual void _openWebUrl(const std::string& url, const std::string& title);
    virtual void _hapticLight() {}
    virtual void _hapticMedium() {}
    virtual void _hapticHeavy() {}
    virtual std::string _getTextFromClipboard();
    virtual void _copyTextToClipboard(const std::string& text);
    virtual std::string _getCellularGeneration() { return "cellular"; }

    // WeChat. Here: not installed.
    virtual void _registerWeChat(const std::string& /*appId*/, const std::string& /*univeralLink*/) {}
    virtual void _setWeChatLogLevel(int32_t /*level*/) {}
    virtual void _setWeChatCallbacks(TextCallback /*loginSuccess*/, TextCallback /*loginFailed*/,
                                     TextCallback /*shareResult*/)
    {}
    virtual void _loginWeChat() {}
    virtual void _debugWeChatStatus() {}
    virtual bool _isWeChatInstalled() { return false; }
    virtual bool _isWeChatSupported() { return false; }
    virtual bool _shareImageToWeChat(const std::string& title, const std::string& imagePath, int32_t scene);
    virtual bool _shareWebPageToWeChat(const std::string& title, const std::string& description, const std::string& url,
                                       const std::string& thumbImagePath, int32_t scene);

    // The CAID library. What it returns goes back through `ge_caid_freeString`. Here: null.
    virtual char* ge_caid_buildEncryptedDeviceInfo() { return nullptr; }
    virtual char* ge_caid_decryptResponseData(const char* /*encryptedData*/) { return nullptr; }
    virtual void ge_caid_freeString(char* /*pointer*/) {}

protected:
    TrackingCallback _onTracking;
    PermissionCallback _onPermission;
};

} // namespace Veltra
