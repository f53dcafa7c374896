/*
 * Brings the outcomes of an Apple sign-in to two slots that the game assigns. Native messages and
 * the local `Login` share the success slot, while a failure comes only from a native message. The
 * slots are not part of the component, so they can be assigned before it exists.
 */
#include "Bridge/SignIn/AppleSignInSystem.h"

#include "Bridge/SignIn/SignInSlots.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Utf.h"
#include "Engine/Scene/PersistentComponent.h"

namespace Veltra::Bridge {

namespace {

SignInSlots signIn;

} // namespace

AppleSignInSystem& AppleSignInSystem::I()
{
    return PersistentComponent<AppleSignInSystem>("AppleSignInSystem");
}

Action<const std::string&>& AppleSignInSystem::OnSignInSuccess()
{
    return signIn.OnSuccess();
}

Action<const std::string&>& AppleSignInSystem::OnSignInFailure()
{
    return signIn.OnFailure();
}

void AppleSignInSystem::Login() const
{
    // Answers before it returns, so the slot must be assigned first: with none set, the caller
    // hears nothing.
    OnSignInSuccess().CallIfSet("");
}

bool AppleSignInSystem::OnNativeMessage(const std::string& method, const std::string& text)
{
    if (method == "OnAppleSignInSuccess")
        OnAppleSignInSuccess(text);
    else if (method == "OnAppleSignInFailed")
        OnAppleSignInFailed(text);
    else
        return false;
    return true;
}

void AppleSignInSystem::OnAppleSignInSuccess(const std::string& identityToken)
{
    // Only the token's length goes to the log, not the token.
    VLOG_GREEN(Format("Apple Sign-In Success: {0}", Utf::Utf16Length(identityToken)));
    OnSignInSuccess().CallIfSet(identityToken);
}

void AppleSignInSystem::OnAppleSignInFailed(const std::string& error)
{
    VLOG_ERROR("Apple Sign-In Failed: " + OutsideText(error));
    OnSignInFailure().CallIfSet(error);
}

} // namespace Veltra::Bridge
