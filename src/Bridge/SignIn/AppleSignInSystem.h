#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Native/Native.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Bridge {

/// Sign in with Apple. Android has no such service, so `Login` succeeds at once with an empty identity token, which
/// the gateway is left to turn down.
class AppleSignInSystem : public Component, public INativeMessageReceiver {
public:
    static AppleSignInSystem& I();

    /// Slots to assign. They take the identity token and the error text.
    static Action<const std::string&>& OnSignInSuccess();
    static Action<const std::string&>& OnSignInFailure();

    void Login() const;

    /// The native answers "OnAppleSignInSuccess" and "OnAppleSignInFailed".
    bool OnNativeMessage(const std::string& method, const std::string& text) override;

private:
    static void OnAppleSignInSuccess(const std::string& identityToken);
    static void OnAppleSignInFailed(const std::string& error);
};

} // namespace Veltra::Bridge
