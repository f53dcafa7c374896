#pragma once

#include "Bridge/Pay/AppPayResult.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Native/Native.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// What the payment bridges share: one payment at a time is handed to a plug-in, whose answer, or silence, becomes a
/// result. The first answer wins, and one that finds no payment pending is dropped. Main thread only.
class PayBridge : public Component, public INativeMessageReceiver {
public:
    static constexpr const char* PAY_SUCCESS_METHOD = "onSDKPaySuccess";
    static constexpr const char* PAY_FAILED_METHOD = "onSDKPayFailed";
    static constexpr const char* ALREADY_IN_PROGRESS = "already_in_progress";
    static constexpr const char* SDK_RESULT_TIMEOUT = "sdk_result_timeout";
    /// Of scaled time.
    static constexpr float SDK_RESULT_TIMEOUT_SECONDS = 30;

    bool IsPayInProgress() const { return _payTcs.has_value(); }

    // For the plug-in, not for game code. An answer's own "succ" member decides, whichever of the two it comes by.
    void onSDKPaySuccess(const std::string& json);
    void onSDKPayFailed(const std::string& json);
    bool OnNativeMessage(const std::string& method, const std::string& text) override;

protected:
    struct Profile {
        const char* ObjectName;
        const char* NativeClass;
        /// The provider, as the messages name it.
        const char* Provider;
        const char* NoSdkCode;
        bool HasTimeLimit;
    };

    explicit PayBridge(const Profile& profile) : _profile(profile) {}

    /// Calls the plug-in's "pay" and waits for its answer. `prepare` runs just before, and only its exceptions fail
    /// the task.
    Task<AppPayResult> pay(NativeArguments arguments, Action<> prepare = nullptr);

    /// `arguments`, followed by what the plug-in needs to answer: the object's name and the two methods.
    NativeArguments withReturnAddress(NativeArguments arguments) const;

private:
    void finish(AppPayResult result);
    Routine giveUpLater();
    void OnDestroy() override;

    Profile _profile;
    std::optional<CompletionSource<AppPayResult>> _payTcs;
    Routine _timeLimit;
};

} // namespace Veltra::Bridge
