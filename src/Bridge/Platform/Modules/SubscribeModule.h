/*
 * Declares message subscriptions as a stateless module with result types for its callbacks. A
 * request reports through one of two callbacks rather than a return value, and a message result is
 * then asked about each template by its id.
 */
#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Base/OrderedMap.h"
#include <string>
#include <vector>

namespace Veltra::Bridge {

/// The player's answers to a message template.
struct PlatformSubscribeStatus {
    static constexpr const char* Accept = "accept";
    static constexpr const char* AcceptWithAudio = "acceptWithAudio";
    static constexpr const char* AcceptWithForcePush = "acceptWithForcePush";
    static constexpr const char* Reject = "reject";
    static constexpr const char* Ban = "ban";
    static constexpr const char* Filter = "filter";

    // Compares only the start of the text, so "accept", "acceptWithAudio" and
    // "acceptWithForcePush" all count, while "reject", "ban" and "filter" do not. The match is
    // case-sensitive, and a new state that began with "accept" would count too.
    static bool IsAcceptStatus(std::string_view state) { return state.starts_with(Accept); }
};

struct PlatformSubscribeMessageResult {
    std::string ErrMsg;
    /// From template id to a `PlatformSubscribeStatus`.
    OrderedMap<std::string, std::string> TemplateStates;

    bool IsAccepted(const std::string& templateId) const;
};

struct PlatformSubscribeSettingResult {
    std::string ErrMsg;
    bool MainSwitch = false;
    OrderedMap<std::string, std::string> ItemSettings;
};

struct PlatformSubscribeFailResult {
    int32_t ErrCode = 0;
    std::string ErrMsg;
};

/// Subscriptions to a mini-game host's messages. In the app every request fails at once with the code -1.
class SubscribeModule {
public:
    using OnMessageResult = Action<const PlatformSubscribeMessageResult&>;
    using OnFailure = Action<const PlatformSubscribeFailResult&>;

    // No request is ever left in progress, as each has failed by the time its method returns.
    bool IsRequestBusy() const { return false; }

    void RequestMessage(const std::vector<std::string>& templateIds, const OnMessageResult& onSuccess,
                        const OnFailure& onFailure) const;
    // Does not wait for a touch here: it forwards to `RequestMessage` at once.
    void RequestMessageOnNextTouchEnd(const std::vector<std::string>& templateIds, const OnMessageResult& onSuccess,
                                      const OnFailure& onFailure) const;
    void GetSetting(const Action<const PlatformSubscribeSettingResult&>& onSuccess, const OnFailure& onFailure) const;
};

} // namespace Veltra::Bridge
