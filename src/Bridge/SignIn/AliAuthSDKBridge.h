#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Native/Native.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// The carrier's one-tap phone-number login, through the app's plug-in. Main thread only.
///
/// Each operation runs once at a time and has no time limit. No task of it fails: being busy, a missing plug-in and
/// an unreadable answer all come back as a `Result` without `succ`.
class AliAuthSDKBridge : public Component, public INativeMessageReceiver {
public:
    static constexpr const char* AndroidNativeClass = "com.corvena.aliauth.AliAuth";

    struct Result {
        bool succ = false;
        /// The SDK's own result code.
        std::string code;
        std::string msg;
        /// For `AccountSystem::AuthOfficialByAliDypns`: a secret.
        std::string token;
        std::string login_method;
        /// The player closed the page.
        bool is_cancel = false;
        /// The player chose another way to log in.
        bool is_change = false;
        VELTRA_FIELDS(Result, (), succ, code, msg, token, login_method, is_cancel, is_change)

        /// `code` as a number, or 0.
        int64_t GetCode() const;
    };

    static bool IsInited();

    /// Must succeed before the other two. After a failure it may be tried again.
    static Task<Result> Init(std::string accessKey);
    /// Fetches the phone number ahead, so that the page opens at once.
    static Task<Result> AccelerateLoginPage();
    /// Shows the page.
    static Task<Result> Login(bool showPreviewAccountLogin);

    /// The plug-in's answers, each the JSON of a `Result`. One that no call waits for is ignored.
    bool OnNativeMessage(const std::string& method, const std::string& text) override;

private:
    using Pending = std::optional<CompletionSource<Result>>;

    static AliAuthSDKBridge& instance();

    /// Fails with the exception of a plug-in call that throws.
    Task<Result> ask(Pending AliAuthSDKBridge::* slot, std::string method, NativeArguments arguments);

    Pending _tcsInit;
    Pending _tcsAccelerateLoginPage;
    Pending _tcsLogin;
};

} // namespace Veltra::Bridge
